#include "plugin/tavrin_plugin.h"

#include "dsp/banks/sample_sets.h"
#include "plugin/audio_block.h"
#include "plugin/guard.h"
#include "ui_state/install_files.h"
#include "util/data_dir.h"
#include "util/numeric.h"

namespace tavrin {
namespace {

/// Sixteen times the highest rate in use, for hosts that oversample. The delay lines grow with the
/// rate, and a wild one would take all of the host's memory.
constexpr double MAX_SAMPLE_RATE = 16 * 768000;

/// The saved one if it is still there, or else the first that the user has.
std::optional<Path> sample_set_to_play(const UiState& saved) {
    if (saved.sample_set && path_exists(*saved.sample_set)) return saved.sample_set;
    const std::vector<SampleSet> sets = list_sets(samples_dir());
    return sets.empty() ? std::nullopt : std::optional(sets.front().path);
}

} // namespace

TavrinPlugin::TavrinPlugin(TavrinParams::GestureSender send_gesture)
    : params_(shared_, std::move(send_gesture)) {}

bool TavrinPlugin::initialize(double sample_rate) noexcept {
    if (!is_positive_float(sample_rate) || sample_rate > MAX_SAMPLE_RATE) {
        log_error("the sample rate is out of range");
        return false;
    }
    const auto rate = static_cast<float>(sample_rate);
    if (rate == engine_rate_.load()) {
        reset();
        return true;
    }
    return guarded([&] {
        const std::scoped_lock lock(engine_mutex_);
        start_engine(rate);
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
            start_engine(engine_rate_.load());
            play(Event::all_notes_off());
        }
        return true;
    });
}

void TavrinPlugin::release_notes() noexcept {
    AudioBlock(*this, {}, 0).play(0, Event::all_notes_off());
}

// A block that finds a restore at work needs nothing reset: the restore builds a new engine.
void TavrinPlugin::reset() noexcept {
    AudioBlock block(*this, {}, 0);
    block.play(0, Event::all_notes_off());
    block.reset();
}

// Until the new engine is whole there is none, so that an activation that fails part-way leaves
// the next to build one again, rather than to reset one whose files were never restored.
void TavrinPlugin::start_engine(float sample_rate) {
    engine_rate_ = 0;
    engine_.reset();
    params_.overwrite_shared();
    shared_.scope.clear();
    std::unique_ptr<Renderer> engine = make_engine(shared_, sample_rate);
    restore_files();
    shared_.collect_garbage();
    engine_ = std::move(engine);
    engine_rate_ = sample_rate;
}

/// A project must sound as it was saved even if its editor is never opened.
void TavrinPlugin::restore_files() {
    const UiState saved = UiState::from_json(params_.ui_state());
    bank_loader_.resend();
    if (shared_.choice<EngineKind>(param::engine) == EngineKind::Sampler)
        if (const std::optional<Path> set = sample_set_to_play(saved)) bank_loader_.request(*set);
    install_files(saved, shared_);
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
