/*
 * Draws the panel of one LFO: sync and retrigger in the title line, then the shape selector, the
 * graph, and a bottom row with the rate and the live output. `LFO_ROWS` gives the parameters for
 * the index, and the running value is read from `Shared`.
 */
#include "gui/panels/lfo.h"

#include "gui/graphs/lfo_graph.h"
#include "gui/toolkit/layers.h"
#include "gui/widgets/combo.h"
#include "gui/widgets/frames.h"
#include "gui/widgets/knob.h"
#include "gui/widgets/switches.h"

#include <fmt/format.h>

namespace tavrin::gui {
namespace {

/// Steps cannot be drawn in less. In a small window the bottom row gives way.
constexpr float MIN_GRAPH_HEIGHT = 34;

void header_row(const Ui& ui, Rect line, Shared& shared, const LfoRows& rows) {
    Row row = Row::from_right(line.moved(4, 0), 2);
    // The row runs from the right, so RETRIG stands to the right of SYNC.
    led_toggle(ui, row, shared, rows.retrig, VIOLET, "RETRIG");
    tooltip(ui, led_toggle(ui, row, shared, rows.sync, VIOLET, "SYNC"),
            "Lock the rate to the tempo (host BPM in a DAW)");
}

void rate_cell(const Ui& ui, Rect cell, Shared& shared, const LfoRows& rows) {
    // Without sync the rate is a free knob; with it, the same cell offers tempo divisions, with a
    // caption below the box in place of the knob's.
    if (!shared.is_on(rows.sync)) return knob_labeled(ui, cell, shared, rows.rate, VIOLET);
    cell.top += 10;
    combo(ui, cell.cut_top(CONTROL_HEIGHT, 4).shrunk(1, 0), shared, rows.div);
    ui.text_in(cell, CENTER_TOP, "Division", {10, TEXT_MUTED});
}

void output_column(const Ui& ui, Rect column, Shared& shared, std::size_t lfo) {
    const LfoRows& rows = LFO_ROWS[lfo];
    // Loaded once, so that the bar and the number below it show the same moment.
    const float value = shared.lfo_value[lfo].load();
    column = column.with_height(46);
    ui.text_in(column.cut_top(11, 4), LEFT, "OUTPUT", CAPTION);

    const Rect bar = column.cut_top(8, 5);
    ui.fill(bar, WELL, 2);
    // The bar grows from the centre: a value of 0 draws nothing, 0.5 ends at three quarters of the
    // width, and -1 reaches the left edge.
    ui.fill(bar.between(bar.center().x, bar.x_at(0.5F + 0.5F * value)), VIOLET, 2);

    Row last = Row::from_left(column);
    // Smoothing is offered for the drawn shape only, and takes the place of the number.
    if (shared.choice<LfoShape>(rows.shape) == LfoShape::Draw)
        led_toggle(ui, last, shared, rows.smooth, VIOLET, "SMOOTH");
    else
        label(ui, last, fmt::format("{:+.2f}", value), {9.5F, TEXT_MUTED});
}

} // namespace

void lfo_section(const Ui& ui, Rect rect, Shared& shared, std::size_t lfo) {
    const LfoRows& rows = LFO_ROWS[lfo];
    Rect content = panel(ui, rect, lfo == 0 ? "LFO 1" : "LFO 2", VIOLET);
    // 70 points are set aside for the rate cell and its gap, so a content width of 300 leaves a
    // bar of 230. This is measured before that cell is cut off.
    const float bar_width = std::max(content.width() - 70, 40.0F);
    header_row(ui, title_line(rect, 52), shared, rows);
    selector_custom(ui, content.cut_top(CONTROL_HEIGHT, 6), shared, rows.shape, VIOLET,
                    texts("SIN", "TRI", "SAW", "SQR", "S&H", "DRAW"));
    // 66 points are kept for the bottom row: a remaining height of 120 gives a graph of 54, while
    // 80 would give 14 and so gets the minimum.
    lfo_graph(ui, content.cut_top(std::max(content.height() - 66, MIN_GRAPH_HEIGHT), 4), shared,
              lfo);

    content.bottom += 4;
    rate_cell(ui, content.cut_left(KNOB_CELL.width, 10), shared, rows);
    output_column(ui, content.cut_left(bar_width), shared, lfo);
}

} // namespace tavrin::gui
