#pragma once

#include "gui/surface.h"
#include "window/file_dialog/file_picker.h"

#include <cstdint>
#include <memory>

namespace tavrin {

class BankLoader;
class TavrinParams;
struct Shared;

/// The part of the editor that outlives its window, and its dealings with the host's parameters
/// and saved state. It needs no screen. On the host's main thread, as all of the editor is.
///
/// `frame` never calls the host, and `report_edits` holds nothing while it does. So from inside a
/// gesture the host may save or restore its state, run another frame or close the editor.
class EditorState {
public:
    EditorState(Shared& shared, TavrinParams& params, BankLoader& bank, window::FilePicker picker);
    ~EditorState();

    /// The first frame builds the `SynthApp`: an instance that is never looked at has none.
    gui::Surface::Frame frame(gui::Surface& surface, const window::FrameInput& input);

    /// Sends the host one gesture for each row that the editor has changed.
    void report_edits();

    /// Releases the notes that the user holds down, and saves what they have chosen.
    void window_closed();

private:
    void apply_restored_ui_state();
    void save_ui_state();

    Shared& shared_;
    TavrinParams& params_;
    BankLoader& bank_;
    window::FilePicker picker_;
    std::unique_ptr<gui::SynthApp> app_;
    std::uint32_t frames_ = 0;
};

} // namespace tavrin
