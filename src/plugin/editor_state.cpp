/*
 * Carries the app's UI state to and from `params_`, where the host's saves find it, and sends the
 * host the user's edits.
 */
#include "plugin/editor_state.h"

#include "gui/synth_app.h"
#include "plugin/tavrin_params.h"
#include "shared/shared.h"

namespace tavrin {
namespace {

constexpr std::uint32_t FRAMES_PER_SAVE = 30;

} // namespace

EditorState::EditorState(Shared& shared, TavrinParams& params, BankLoader& bank,
                         window::FilePicker picker)
    : shared_(shared), params_(params), bank_(bank), picker_(std::move(picker)) {}

EditorState::~EditorState() = default;

gui::Surface::Frame EditorState::frame(gui::Surface& surface, const window::FrameInput& input) {
    if (!app_) app_ = std::make_unique<gui::SynthApp>(shared_, bank_, picker_);
    apply_restored_ui_state(); // before the frame can ask for the sample set chosen earlier
    const gui::Surface::Frame result = surface.frame(*app_, input);
    // Counts from 1, so the saves fall on frames 30, 60 and so on.
    if (++frames_ % FRAMES_PER_SAVE == 0) save_ui_state();
    return result;
}

void EditorState::report_edits() {
    for (const ParamInfo& info : PARAMS)
        if (const std::optional<float> value = params_.unreported_edit(info.row))
            params_.report_edit(info.row, *value);
}

void EditorState::window_closed() {
    // Without a first frame there is nothing to release or save.
    if (!app_) return;
    app_->window_closed();
    save_ui_state();
}

void EditorState::apply_restored_ui_state() {
    // Taking the text clears its pending mark, so a restore is applied once. Until then
    // `set_ui_state` drops what the app saves.
    if (const std::optional<std::string> text = params_.take_restored_ui_state())
        app_->apply_ui_state(*text);
}

void EditorState::save_ui_state() {
    params_.set_ui_state(app_->ui_state_json());
}

} // namespace tavrin
