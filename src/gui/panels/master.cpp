/*
 * Draws the master panel: the level meter on the right, and beside it the main knobs, the engine
 * selector, the voice mode and the player row, from top to bottom. The available height is worked
 * out first, since it decides where the voice mode goes and how tall the knobs are.
 */
#include "gui/panels/master.h"

#include "gui/graphs/level_meter.h"
#include "gui/panels/player_row.h"
#include "gui/toolkit/layers.h"
#include "gui/widgets/frames.h"
#include "gui/widgets/knob.h"
#include "gui/widgets/switches.h"

namespace tavrin::gui {

void master_section(const Ui& ui, Rect rect, AppState& app) {
    using namespace param;
    constexpr float SELECTOR_PITCH = CONTROL_HEIGHT + 5;
    Shared& shared = app.shared;
    Rect content = panel(ui, rect, "MASTER", RED);
    level_meter(ui, content.cut_right(44, 8), app.meters);

    // In a low window the voice mode moves to the title line, and then the knobs shrink.
    const float spare = content.height() + 4 - 6 - SELECTOR_PITCH - PLAYER_ROW_HEIGHT;
    // `spare` is what the knobs could have once their gap, the engine selector and the player row
    // are paid for. The voice mode needs one more `SELECTOR_PITCH` from it.
    const bool low = spare < KNOB_CELL.height + SELECTOR_PITCH;
    const float width = std::min(content.width(), 4 * KNOB_CELL.width);
    // Each call cuts the next line off `content`, so the calls must stay in their order on the
    // screen.
    const auto line = [&](float height, float gap) {
        return content.cut_top(height, gap).cut_left(width);
    };

    knobs_across(ui, line(std::min(spare, KNOB_CELL.height), 6), shared,
                 {volume, glide, bend_range, voices}, RED);
    tooltip(ui,
            selector_custom(ui, line(CONTROL_HEIGHT, 5), shared, engine, RED,
                            texts("SYNTH", "MODELED", "SAMPLED")),
            "Sound engine: subtractive synth, physically modelled piano or sampled grand piano");
    // In a low window nothing is cut here, so the player row moves up by a line.
    selector_custom(ui, low ? title_line(rect, 0).cut_right(168) : line(CONTROL_HEIGHT, 6), shared,
                    voice_mode, RED, texts("POLY", "MONO", "LEGATO"),
                    shared.choice<EngineKind>(engine) == EngineKind::Synth);
    player_row(ui, content, app);
}

} // namespace tavrin::gui
