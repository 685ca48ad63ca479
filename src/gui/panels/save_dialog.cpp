/*
 * Asks for a name and saves the current sound under it; the dialog is open as long as
 * app.save_name holds a value.
 */
#include "gui/panels/save_dialog.h"

#include "gui/toolkit/layers.h"
#include "gui/toolkit/text_field.h"
#include "gui/widgets/buttons.h"
#include "util/text.h"

namespace tavrin::gui {
namespace {

/// True when the window has served its purpose.
bool content(const Ui& ui, Rect area, AppState& app, std::string& name) {
    ui.text_in(area.cut_top(16, 4), LEFT, "Preset name", {});
    const bool submitted =
        text_field(ui, {"name"}, area.cut_top(22, 10), name, Focus::Take).submitted;

    Row row = Row::from_left(area.cut_top(CONTROL_HEIGHT));
    // The button stands before `submitted` so that it is drawn on every frame. A blank name
    // neither saves nor closes.
    const bool save = (button(ui, row, {"Save"}) || submitted) && !trim(name).empty();
    if (save) app.save_preset(trim(name));
    return button(ui, row, {"Cancel"}) || save;
}

} // namespace

void save_dialog(const Ui& ui, AppState& app) {
    if (!app.save_name) return;
    bool done = false;
    const bool closed = floating_window(
        ui, {.title = "Save Preset", .size = {288, 132}},
        [&](const Ui& window, Rect area) { done = content(window, area, app, *app.save_name); });
    // Cleared only after the window is done, as its content edits the name by reference.
    if (closed || done) app.save_name.reset();
}

} // namespace tavrin::gui
