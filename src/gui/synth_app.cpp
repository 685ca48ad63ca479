/*
 * Drives one editor frame in three steps over the shared `state_`. `begin_frame` takes the input,
 * advances the clocks and meters, and empties the peaks, all of which must happen once a frame,
 * because `draw` and `end_frame` may repeat after it. `draw` paints the panels that suit the
 * current engine. `end_frame` adds the floating layers and then decides whether the keys write
 * text, an answer that the next `begin_frame` uses to read the keyboard.
 */
#include "gui/synth_app.h"

#include "gui/panels/arpeggiator.h"
#include "gui/panels/bottom_strip.h"
#include "gui/panels/effects.h"
#include "gui/panels/envelope.h"
#include "gui/panels/filter.h"
#include "gui/panels/header.h"
#include "gui/panels/layout.h"
#include "gui/panels/lfo.h"
#include "gui/panels/master.h"
#include "gui/panels/mixer.h"
#include "gui/panels/modulation.h"
#include "gui/panels/notices.h"
#include "gui/panels/oscillator.h"
#include "gui/panels/oscilloscope.h"
#include "gui/panels/piano.h"
#include "gui/panels/preset_browser.h"
#include "gui/panels/save_dialog.h"
#include "gui/panels/spectrum.h"
#include "util/text.h"

#include <cstdlib>

namespace tavrin::gui {
namespace {

constexpr Note DEMO_CHORD[] = {48, 60, 64, 67, 71};
// Compared with the input clock itself, not with the time since the first frame.
constexpr double DEMO_DELAY = 0.6;

bool is_midi_file(const Path& path) {
    return has_extension(path, "mid") || has_extension(path, "midi");
}

bool plays(const Shared& shared, EngineKind kind) {
    return shared.choice<EngineKind>(param::engine) == kind;
}

} // namespace

SynthApp::SynthApp(Shared& shared, BankLoader& bank, window::FilePicker file_picker)
    : state_(shared, bank, std::move(file_picker)) {
    // The variable's presence is what counts, so even `TAVRIN_OPEN_BROWSER=0` opens the browser.
    state_.browser_open = std::getenv("TAVRIN_OPEN_BROWSER") != nullptr;
}

void SynthApp::apply_ui_state(std::string_view text) {
    if (const UiState restored = UiState::from_json(text); restored != UiState{})
        state_.restore(restored);
}

void SynthApp::window_closed() {
    state_.keyboard.release_all();
    state_.toast.clear();
    state_.tempo_text.reset();
    // The next window's clock may start lower. From zero, its first step is positive and at most
    // the 0.1 cap in `begin_frame`.
    state_.last_time = 0;
    typing_ = false;
}

void SynthApp::begin_frame(const window::FrameInput& input) {
    Shared& shared = state_.shared;
    // Stays above zero and bounded for the meters and the analyzer: a first frame at time 5 gives
    // 0.1, and two frames at the same time give 0.001.
    const float dt = std::clamp(static_cast<float>(input.time - state_.last_time), 0.001F, 0.1F);
    state_.last_time = input.time;

    // Needs `last_time` from above, which it compares with the delay.
    if (!demo_done_) run_demo();
    state_.keyboard.read(input.events, typing_);
    // Of several files dropped together, the first MIDI file plays and the rest are ignored.
    if (const auto file = std::ranges::find_if(input.dropped_files, is_midi_file);
        file != input.dropped_files.end())
        state_.play_file(*file);
    if (plays(shared, EngineKind::Sampler)) state_.samples.ensure_bank();

    state_.analyzer.advance(shared.scope, dt);
    // The exchange reads and clears a peak in one step. With a separate read and write, a peak
    // stored in between would be lost.
    for (std::size_t channel = 0; channel < state_.meters.size(); ++channel)
        state_.meters[channel].advance(shared.peak[channel].exchange(0), dt);
    state_.toast.advance(input.time);
    shared.collect_garbage();
}

void SynthApp::draw(const Ui& ui, Rect area) {
    Shared& shared = state_.shared;
    const Layout layout(area);
    // Read once, so that a change of engine during the drawing cannot mix the two sets of panels.
    const bool synth = plays(shared, EngineKind::Synth);
    ui.fill(area, BACKDROP);
    // Before the controls, to keep their tooltips back. It is painted above them all the same.
    // One that an action in this frame brings waits for the next, where its time starts.
    if (state_.toast.status()) toast_notice(ui, *state_.toast.status());
    header_band(ui, layout.header, state_);

    if (synth) {
        first_osc_section(ui, layout.osc1, state_);
        tabbed_osc_section(ui, layout.osc23, state_);
        mixer_section(ui, layout.mixer, shared);
    } else {
        piano_section(ui, layout.piano, state_);
    }
    master_section(ui, layout.master, state_);

    filter_section(ui, layout.filter, shared, state_.filter_tab);
    env_section(ui, layout.filter_envelope, shared, FILT_ENV);
    env_section(ui, layout.amp_envelope, shared, AMP_ENV);

    lfo_section(ui, layout.lfo1, shared, 0);
    lfo_section(ui, layout.lfo2, shared, 1);
    modulation_section(ui, layout.modulation, shared, state_.mod_tab);
    fx_section(ui, layout.effects, shared, state_.fx_selected);
    if (!synth) synth_only_notice(ui, layout);

    arp_section(ui, layout.arpeggiator, shared);
    scope_section(ui, layout.oscilloscope, state_.analyzer, shared.sample_rate.load());
    spectrum_section(ui, layout.spectrum, state_.analyzer, shared.sample_rate.load());
    bottom_strip(ui, layout.bottom_strip, state_);
}

void SynthApp::end_frame(const Ui& ui, const window::FrameInput& input) {
    preset_browser(ui, state_);
    save_dialog(ui, state_);
    if (input.files_hovering) drop_notice(ui);

    // Worked out after the dialogs, which may have changed `save_name`. While that is set the keys
    // count as typing, even with no text field in focus.
    typing_ = ui.typing() || state_.save_name;
    if (typing_) state_.keyboard.release_computer_keys();
}

/// TAVRIN_DEMO names a preset to load and hold a chord on, for screenshots and smoke tests.
void SynthApp::run_demo() {
    const char* const name = std::getenv("TAVRIN_DEMO");
    if (!name || !is_utf8(name)) return;
    // An unknown name loads nothing, and the chord then sounds on the current preset.
    if (state_.presets.current().name != name)
        if (const std::optional<std::size_t> index = state_.presets.find(name))
            state_.load_preset(*index);

    const bool ready = !plays(state_.shared, EngineKind::Sampler) ||
                       state_.samples.status().tag == LoadStatus::Tag::Ready;
    // Returning before `demo_done_` is set makes the next frame try again, until the samples are
    // ready and the delay is over.
    if (!ready || state_.last_time <= DEMO_DELAY) return;
    demo_done_ = true;
    for (const Note note : DEMO_CHORD) state_.controller.send(Event::note_on(note, KEY_VELOCITY));
}

} // namespace tavrin::gui
