/*
 * Draws the filter panel, whose two tabs share one frame, one type box and one graph. The tab
 * index picks the parameter rows and the set of knobs, while the title line keeps the switch of
 * the second filter within reach from either tab. Space is cut off `content` piece by piece, so
 * the order of the cuts is the layout.
 */
#include "gui/panels/filter.h"

#include "gui/graphs/filter_graph.h"
#include "gui/toolkit/layers.h"
#include "gui/widgets/combo.h"
#include "gui/widgets/frames.h"
#include "gui/widgets/knob.h"
#include "gui/widgets/switches.h"

namespace tavrin::gui {
namespace {

using namespace param;

constexpr Color VIOLET_OFF = Color::hex(0x6A6493);

void header_row(const Ui& ui, Rect line, Shared& shared) {
    // Items are placed from the right edge inwards, so the first one taken ends up rightmost.
    Row row = Row::from_right(line, 4);
    combo(ui, row.next(54), shared, oversample);
    const Rect caption = row.next(ui.text_width("OS", CAPTION));
    ui.text_in(caption, LEFT, "OS", CAPTION);
    tooltip(ui, ui.interact({"OS"}, caption),
            "Oversampling for drive and nonlinear filters (Auto: only when needed)");
    row.skip(4);
    // Routing matters only with two filters running, so its selector appears with the second one.
    if (shared.is_on(filt2_on))
        selector_custom(ui, row.next(70), shared, filt_routing, CYAN, texts("SER", "PAR"));
    led_toggle(ui, row, shared, filt2_on, VIOLET, "F2");
}

void type_row(const Ui& ui, Rect line, Shared& shared, ParamId type) {
    Row row = Row::from_left(line);
    label(ui, row, "TYPE", CAPTION);
    // Keeps 40 points for the label: a line of 120 gives a box of 80, and one of 200 stops at 140.
    combo(ui, row.next(std::min(line.width() - 40, 140.0F)), shared, type);
}

void first_filter_knobs(const Ui& ui, KnobRows rows, Shared& shared) {
    knob_cells(ui, rows.upper, shared, {cutoff, reso, drive}, CYAN);
    knob_cells(ui, rows.lower, shared, {filt_env_amt, key_track, filt_vel}, CYAN);
}

void second_filter_knobs(const Ui& ui, KnobRows rows, Shared& shared) {
    const Color accent = shared.is_on(filt2_on) ? VIOLET : VIOLET_OFF;
    std::vector<Knob> lower{filt2_key_track};
    // The balance knob joins only when the routing is on, which leaves one knob in the row
    // otherwise.
    if (shared.is_on(filt_routing)) lower.emplace_back(filt_balance);
    knob_cells(ui, rows.upper, shared, {cutoff2, reso2, filt2_env_amt}, accent);
    knob_cells(ui, rows.lower, shared, lower, accent);
}

} // namespace

void filter_section(const Ui& ui, Rect rect, Shared& shared, std::size_t& tab) {
    Rect content = panel(ui, rect, "", CYAN);
    tabs(ui, title_line(rect, 18).cut_left(136), tab, texts("FILTER 1", "FILTER 2"), CYAN);
    header_row(ui, title_line(rect, 160), shared);

    // The knobs take three cells off the right before the type box and the graph divide the rest.
    const KnobRows knobs = two_knob_rows(content.cut_right(3 * KNOB_CELL.width, 10));
    type_row(ui, content.cut_top(CONTROL_HEIGHT, 6), shared, FILTER_ROWS[tab].type);
    filter_graph(ui, content, shared, tab);
    if (tab == 0)
        first_filter_knobs(ui, knobs, shared);
    else
        second_filter_knobs(ui, knobs, shared);
}

} // namespace tavrin::gui
