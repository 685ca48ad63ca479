/*
 * Draws the modulation matrix: a heading, and below it a scrolling list with one row for each
 * slot. `Columns` divides a line into cells for both, which keeps the captions in step with the
 * boxes. Each row edits the parameters of its slot directly in `Shared`.
 */
#include "gui/panels/matrix.h"

#include "gui/toolkit/layers.h"
#include "gui/widgets/binding.h"
#include "gui/widgets/combo.h"
#include "gui/widgets/frames.h"
#include "gui/widgets/mod_reach.h"

namespace tavrin::gui {
namespace {

constexpr float ROW_GAP = 3;
constexpr float FINE_DRAG = 0.2F;

/// The cells of the heading or of one slot.
struct Columns {
    explicit Columns(Rect line) {
        // 48 points go to the dot, the arrow and the gaps; the fractions below add up to 1 and
        // divide the rest. A line of 348 shares out 300: 81 for the source, 60 for via, 81 for the
        // destination and 78 for the amount.
        const float shared_width = line.width() - 48;
        Row row = Row::from_left(line.with_height(18), 4);
        dot = row.next(10);
        source = row.next(0.27F * shared_width);
        via = row.next(0.2F * shared_width);
        arrow = row.next(10);
        destination = row.next(0.27F * shared_width);
        // The minimum of 40 keeps the bar wide enough to drag when the line is narrow.
        amount = row.next(std::max(0.26F * shared_width, 40.0F)).with_height(CONTROL_HEIGHT);
    }

    Rect dot, source, via, arrow, destination, amount;
};

void heading(const Ui& ui, const Columns& columns) {
    ui.text_in(columns.source, LEFT, "SOURCE", SMALL_CAPTION);
    ui.text_in(columns.via, LEFT, "× VIA", SMALL_CAPTION);
    ui.text_in(columns.destination, LEFT, "DESTINATION", SMALL_CAPTION);
    ui.text_in(columns.amount, LEFT, "AMOUNT", SMALL_CAPTION);
}

void arrow(const Ui& ui, Point center, Color color) {
    const Point tip = center + Point{4, 0};
    // Three strokes end at the tip: the shaft from the left, and the two barbs from above and
    // below.
    for (const Point from : {Point{-4, 0}, Point{0, -3.5F}, Point{0, 3.5F}})
        ui.line(center + from, tip, color, 1.5F);
}

void amount_bar(const Ui& ui, Rect rect, Shared& shared, ParamId row) {
    const Response response = ui.interact({"amount", row}, rect, Sense::Drag);
    // A drag over the full width counts as 1, so 50 points on a bar of 100 nudge by 0.5, or by 0.1
    // with Shift held.
    nudge(shared, row, response.drag.x / rect.width() * (ui.shift_held() ? FINE_DRAG : 1));
    // Comes after the nudge, so that a small movement during the double click does not survive the
    // reset.
    if (response.double_clicked) reset(shared, row);

    const Rect inner = rect.shrunk(3);
    ui.box(rect, WELL, OUTLINE, 3);
    // Amounts have two signs, so the fill starts at the centre: a normalized 0.5 is empty, and
    // 0.75 covers half of the right side.
    ui.fill(inner.between(inner.center().x, inner.x_at(norm_of(shared, row))),
            PINK.at(response.hot() ? 191 : 140), 2);
    for (const float top : {inner.top, inner.bottom - 2}) // the zero line, broken for the text
        ui.vertical(inner.center().x, top, top + 2, TEXT_DIM);
    ui.text_in(rect, CENTER, PARAMS[row].format(shared.values[row].load()), {10});
}

void slot_row(const Ui& ui, const Columns& columns, Shared& shared, const ModSlotRows& slot) {
    // Decided once for both the dot and the arrow, so they light up together.
    const bool active = modulates(shared.snapshot(), slot);
    ui.disc(columns.dot.center(), 3.5F, active ? PINK : TRACK);
    combo(ui, columns.source, shared, slot.src);
    combo(ui, columns.via, shared, slot.via);
    arrow(ui, columns.arrow.center(), active ? PINK : TEXT_DIM);
    combo(ui, columns.destination, shared, slot.dst);
    amount_bar(ui, columns.amount, shared, slot.amt);
}

} // namespace

void matrix_tab(const Ui& ui, Rect content, Shared& shared) {
    heading(ui, Columns(content.cut_top(11, ROW_GAP)));
    // The last row has no gap below it, hence the one taken off: three rows have two gaps.
    const float height = MOD_SLOT_COUNT * (CONTROL_HEIGHT + ROW_GAP) - ROW_GAP;
    scroll_area(ui, {"matrix"}, content, height, [&](const Ui& list, Rect area) {
        // `area` is the callback's own copy, and each cut moves it down to the next row.
        for (const ModSlotRows& slot : MOD_SLOT_ROWS)
            slot_row(list, Columns(area.cut_top(CONTROL_HEIGHT, ROW_GAP)), shared, slot);
    });
}

} // namespace tavrin::gui
