#pragma once

#include "dsp/engine/renderer.h"
#include "shared/shared.h"
#include "support/measure.h"
#include "support/non_finite.h"
#include "support/setting.h"

#include <vector>

namespace tavrin::test {

struct Stereo {
    std::vector<float> left, right;
};

/// An engine to play and listen to, without a host. Every render is checked for what the master
/// stage would hide: a sample that is not finite on its way through the effects.
class EngineRig {
public:
    static constexpr float RATE = 48000;
    using Factory = std::unique_ptr<Renderer> (*)(Shared&, float);

    explicit EngineRig(const std::vector<Setting>& settings = {}, float rate = RATE,
                       Factory factory = make_engine)
        : rate_(rate) {
        set(settings);
        engine_ = factory(shared, rate);
    }

    void set(const std::vector<Setting>& settings) {
        for (const Setting& setting : settings) shared.set_plain(setting.row, setting.value);
    }

    void send(const Event& event) {
        shared.track_keys(event);
        engine_->catch_up();
        engine_->handle_event(event);
    }

    void press(Note note, float velocity = 1) { send(Event::note_on(note, velocity)); }
    void lift(Note note) { send(Event::note_off(note)); }
    void pedal(bool down) { send(Event::sustain(down)); }
    void reset() { engine_->reset(); }

    Stereo render_frames(std::size_t frames) {
        Stereo out{std::vector<float>(frames), std::vector<float>(frames)};
        engine_->process(out.left, out.right);
        non_finite_.check(engine_->non_finite_chunks());
        return out;
    }

    Stereo render(double seconds) {
        return render_frames(static_cast<std::size_t>(seconds * static_cast<double>(rate_)));
    }

    Shared shared;

private:
    float rate_;
    std::unique_ptr<Renderer> engine_;
    NonFiniteWatch non_finite_;
};

} // namespace tavrin::test
