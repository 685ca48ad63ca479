#pragma once

#include "dsp/arp/arp.h"
#include "dsp/engine/renderer.h"
#include "dsp/engine/smoothed_params.h"
#include "dsp/fx/effect_chain.h"
#include "dsp/piano/modeled_piano.h"
#include "dsp/sampler/sampled_piano.h"
#include "dsp/synth/synth.h"
#include "shared/shared.h"

#include <chrono>
#include <optional>

namespace tavrin {

/// The audio thread's side of an instance, from one activation to the next: the arpeggiator, the
/// three sound engines behind it, and the effects behind those.
class Engine final : public Renderer {
public:
    Engine(Shared& shared, float sample_rate);

    void catch_up() noexcept override;
    void handle_event(const Event& event) noexcept override;
    void reset() noexcept override;
    void process(std::span<float> left, std::span<float> right) noexcept override;
    std::uint64_t non_finite_chunks() const noexcept override {
        return effects_.non_finite_chunks();
    }

private:
    using Clock = std::chrono::steady_clock;

    /// What `tuning_` was built from.
    struct TuningKey {
        TuningSystem system;
        int root;
        std::uint64_t scale_generation;

        bool operator==(const TuningKey&) const = default;
    };

    // Following `Shared`
    void take_switches();
    void sync_engine_kind();
    void update_tuning();
    void take_custom_tables();
    void update_patch();

    // Notes
    PianoParams piano_params() const { return PianoParams::from(p_, performance_.bend(p_)); }
    SamplerParams sampler_params() const { return SamplerParams::from(p_, performance_.bend(p_)); }
    void key_down(Note note, float velocity);
    void key_up(Note note);
    void note_on(Note note, float velocity);
    void note_off(Note note);
    void set_sustain(bool down);
    void release_all();
    void all_notes_off();
    void switch_arp(bool on);
    void run_arp(std::size_t frames);

    // Sound
    void render_chunk(Chunk& chunk);
    void publish(Clock::time_point start, std::size_t frames);

    Shared& shared_;
    const float sample_rate_;
    SmoothedParams params_;
    const ParamValues& p_ = params_.values();
    float tempo_ = 0;
    Performance performance_;

    tuning::Table tuning_{};
    std::optional<TuningKey> tuning_key_;
    std::array<Slot<Wavetable>::Ref, OSC_COUNT> custom_tables_;
    std::optional<std::uint64_t> custom_generation_;
    Patch patch_;
    bool patch_is_stale_ = true;

    Arp arp_;
    ArpEvents arp_events_;
    bool arp_on_ = false;
    bool arp_latch_ = false;

    /// Gets the notes. All three keep rendering, so earlier notes ring out.
    EngineKind kind_ = EngineKind::Synth;
    Synth synth_;
    ModeledPiano piano_;
    SampledPiano sampler_;

    EffectChain effects_;
};

} // namespace tavrin
