#include "plugin/tavrin_plugin.h"

#include "plugin/audio_block.h"
#include "plugin/guard.h"
#include "util/numeric.h"

namespace tavrin {

TavrinPlugin::TavrinPlugin(TavrinParams::GestureSender send_gesture)
    : params_(shared_, std::move(send_gesture)) {}

bool TavrinPlugin::initialize(double sample_rate) noexcept {
    if (!is_positive_float(sample_rate)) {
        log_error("the sample rate is not a positive number");
        return false;
    }
    return guarded([&] {
        const std::scoped_lock lock(engine_mutex_);
        start_engine(static_cast<float>(sample_rate));
    });
}

bool TavrinPlugin::save_state(const StreamWriter& write) const noexcept {
    return guarded(
        false, [&] { return write_state(params_.save(), write).map_error(log_error).has_value(); });
}

bool TavrinPlugin::load_state(const StreamReader& read) noexcept {
    return guarded(false, [&] {
        const Result<HostState> state = read_state(read);
        if (!state) {
            log_error(state.error());
            return false;
        }
        const std::scoped_lock lock(engine_mutex_);
        params_.restore(*state);
        if (engine_) {
            start_engine(sample_rate_);
            play(Event::all_notes_off());
        }
        return true;
    });
}

void TavrinPlugin::reset() noexcept {
    AudioBlock(*this, {}, 0).play(0, Event::all_notes_off());
}

void TavrinPlugin::start_engine(float sample_rate) {
    params_.overwrite_shared();
    shared_.scope.clear();
    engine_ = make_engine(shared_, sample_rate);
    sample_rate_ = sample_rate;
    shared_.collect_garbage();
}

void TavrinPlugin::play(const Event& event) {
    shared_.track_keys(event);
    engine_->catch_up();
    engine_->handle_event(event);
}

void TavrinPlugin::postpone(const Event& event) {
    if (!postponed_.send(event)) postponed_overflowed_ = true;
}

void TavrinPlugin::play_postponed() {
    while (const std::optional<Event> event = postponed_.try_receive()) play(*event);

    // What would have ended the notes just started may be among the events that were dropped.
    if (postponed_overflowed_.exchange(false)) {
        play(Event::sustain(false));
        play(Event::all_notes_off());
    }
}

} // namespace tavrin
