#pragma once

#include "gui/state/app_state.h"
#include "gui/toolkit/ui.h"

namespace tavrin::gui {

/// The editor of one instance. It outlives its windows, and belongs to the host's GUI thread.
class SynthApp {
public:
    /// `shared` and `bank` must outlive it.
    SynthApp(Shared& shared, BankLoader& bank, window::FilePicker file_picker);

    /// The choices that a project remembers, as `UiState` writes them.
    std::string ui_state_json() const { return state_.ui_state().to_json(); }

    /// Takes the choices from such a text in place of its own. Any other text changes nothing.
    void apply_ui_state(std::string_view text);

    /// Releases whatever the user holds down. A MIDI file plays on.
    void window_closed();

    // A frame is one `begin_frame`, then `draw` and `end_frame` once or several times.
    void begin_frame(const window::FrameInput& input);
    void draw(const Ui& ui, Rect area);
    /// Adds what floats above the panels.
    void end_frame(const Ui& ui, const window::FrameInput& input);

private:
    void run_demo();

    AppState state_;
    bool typing_ = false; ///< The keys write text, and play no notes.
    bool demo_done_ = false;
};

} // namespace tavrin::gui
