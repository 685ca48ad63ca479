/*
 * Lays out the strip from left to right, each part cutting off its width and the piano keys
 * getting the rest. Every control handles the pointer and paints in the same call. The wheels
 * start from the value in Shared and let a drag override it; pitch goes through the keyboard
 * state, modulation is sent to the controller as an event.
 */
#include "gui/panels/bottom_strip.h"

#include "dsp/tuning/scala.h"
#include "gui/panels/piano_keys.h"
#include "gui/widgets/buttons.h"
#include "gui/widgets/combo.h"
#include "gui/widgets/frames.h"

#include <fmt/format.h>

namespace tavrin::gui {
namespace {

constexpr float WHEEL_WIDTH = 28;

/// `position` runs from 0 at the bottom to 1 at the top.
void paint_wheel(const Ui& ui, Rect rect, float position, Color thumb, std::string_view name) {
    constexpr int RIDGES_EACH_WAY = 6;
    ui.text({rect.center().x, rect.bottom}, CENTER_BOTTOM, name, {9, TEXT_MUTED});
    rect.bottom -= 14;
    ui.box(rect, WELL, OUTLINE, 5);

    const Rect travel = rect.shrunk(4);
    // Heights grow downwards, so position 1 has to map to the top of the travel.
    const float thumb_y = travel.y_at(1 - position);
    // The ridges are spaced from the thumb, so they move with it and the wheel seems to turn. They
    // fade from 0.35 at the thumb to 0.05 at the sixth, and those beyond the travel are skipped.
    for (int ridge = -RIDGES_EACH_WAY; ridge <= RIDGES_EACH_WAY; ++ridge) {
        const auto k = static_cast<float>(ridge);
        const float y = thumb_y + 6 * k;
        if (y > travel.top && y < travel.bottom)
            ui.horizontal(y, travel.left + 2, travel.right - 2,
                          alpha(TEXT_MUTED, (1 - std::abs(k) / 7) * 0.35F));
    }
    ui.fill({travel.left, thumb_y - 4, travel.right, thumb_y + 4}, thumb, 2);
}

// A wheel that is not held shows what the engine last received, from whatever source.

void pitch_wheel(const Ui& ui, Rect rect, AppState& app) {
    const Response response = ui.interact({"pitch wheel"}, rect, Sense::Drag);
    float bend = app.shared.pitch_bend.load();
    // Bend spans 2, from -1 to 1, so a drag over the full height covers all of it; the minus makes
    // upwards positive. The release is called on every frame without a hold, not just when the
    // pointer lets go.
    if (response.held)
        bend = app.keyboard.bend_by(-2 * response.drag.y / rect.height(), bend);
    else
        app.keyboard.release_bend();
    paint_wheel(ui, rect, 0.5F + 0.5F * bend, RED, "PITCH");
}

void mod_wheel(const Ui& ui, Rect rect, AppState& app) {
    constexpr Id ID{"mod wheel"};
    const Response response = ui.interact(ID, rect, Sense::Drag);
    float position = app.shared.mod_wheel.load();
    if (response.dragged) {
        // Builds on the position of the last frame, because the engine may not have published the
        // last event yet. On a wheel 100 high, moving up by 5 takes 0.40 to 0.45.
        position =
            std::clamp(ui.recall(ID, position) - response.drag.y / rect.height(), 0.0F, 1.0F);
        app.controller.send(Event::mod_wheel(position));
    }
    // Stored without a drag too, so that the next drag starts from what the wheel shows.
    ui.remember(ID, position);
    paint_wheel(ui, rect, position, PINK, "MOD");
}

std::string scale_text(const Shared& shared) {
    // The local pointer keeps the scale alive while its text is built, and is null until there is
    // one.
    const std::shared_ptr<const Scale> scale = shared.scale.get();
    if (!scale) return "no file loaded";
    return fmt::format("{} ({} notes)", scale->description, scale->cents.size());
}

void tuning_box(const Ui& ui, Rect rect, AppState& app) {
    constexpr float LINE_HEIGHT = 18;
    constexpr float GAP = 4;
    ui.box(rect, WELL, OUTLINE, 5);
    Rect area = rect.shrunk(6);
    ui.text_in(area.cut_top(9, GAP), LEFT, "TUNING", CAPTION);
    combo(ui, area.cut_top(LINE_HEIGHT, GAP).cut_left(104), app.shared, param::tuning);

    Row root = Row::from_left(area.cut_top(LINE_HEIGHT, GAP), 4);
    label(ui, root, "Root", {9.5F, TEXT_MUTED});
    combo(ui, root.next(38), app.shared, param::tuning_root);

    // This line takes up space only with a Scala file as the tuning, so the button below moves
    // down when it appears.
    if (app.shared.choice<TuningSystem>(param::tuning) == TuningSystem::ScalaFile)
        ui.text_in(area.cut_top(9, GAP), LEFT, trunc(scale_text(app.shared), 20),
                   {8.5F, TEXT_MUTED});

    Row last = Row::from_left(area.cut_top(SMALL_BUTTON_HEIGHT));
    const Button load{"Load .scl…", "Load a Scala tuning file", true, SMALL_BUTTON_HEIGHT};
    // Without a chosen file the result is empty and the tuning stays as it was.
    if (button(ui, last, load))
        if (const std::optional<Path> file = app.ask_for_file({"Scala tuning", {"scl"}}))
            app.load_scale(*file);
}

} // namespace

void bottom_strip(const Ui& ui, Rect rect, AppState& app) {
    ui.box(rect, BODY, OUTLINE, PANEL_RADIUS);
    Rect area = rect.shrunk(10);
    pitch_wheel(ui, area.cut_left(WHEEL_WIDTH, 8), app);
    mod_wheel(ui, area.cut_left(WHEEL_WIDTH, 12), app);
    tuning_box(ui, area.cut_left(128, 12), app);
    piano_keys(ui, area, app.shared, app.keyboard);
}

} // namespace tavrin::gui
