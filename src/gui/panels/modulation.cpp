/*
 * Draws the modulation panel, with one of three pages under a common frame: the matrix, the macros
 * or the third envelope. The tabs come before the page, and `tab` then indexes the table of page
 * functions. The macros page also searches the matrix slots, to show under each knob what it
 * moves.
 */
#include "gui/panels/modulation.h"

#include "gui/graphs/adsr_graph.h"
#include "gui/panels/matrix.h"
#include "gui/widgets/frames.h"
#include "gui/widgets/knob.h"
#include "gui/widgets/switches.h"

namespace tavrin::gui {
namespace {

std::string destinations_of(const ParamValues& p, std::size_t macro) {
    // Relies on the macros being consecutive in `ModSource`: macro 2 is `Macro1` + 2.
    const std::size_t source = static_cast<std::size_t>(ModSource::Macro1) + macro;
    std::string names;
    for (const ModSlotRows& slot : MOD_SLOT_ROWS) {
        // A slot with a source but no destination has no effect, so it is not listed.
        if (p.index(slot.src) != source || p.choice<ModDest>(slot.dst) == ModDest::None) continue;
        if (!names.empty()) names += ", ";
        names += MOD_DEST_NAMES[p.index(slot.dst)];
    }
    return names.empty() ? "unassigned" : names;
}

void macros_tab(const Ui& ui, Rect content, Shared& shared) {
    for (std::size_t macro = 0; macro < MACRO_COUNT; ++macro) {
        Rect cell = content.column(macro, MACRO_COUNT);
        knob_labeled(ui, cell.cut_top(KNOB_CELL.height, 4), shared, MACRO_ROWS[macro], PINK);
        // The names are shortened to fit the narrow column, as a macro may drive many slots.
        ui.text_in(cell.shrunk(2, 0), CENTER_TOP,
                   trunc(destinations_of(shared.snapshot(), macro), 18), SMALL_CAPTION);
    }
}

void envelope_tab(const Ui& ui, Rect content, Shared& shared) {
    const EnvRows& rows = ENV_ROWS[ENV3];
    // Cut off before the graph is drawn, which takes the rest.
    const Rect knobs = content.cut_bottom(58, 2);
    adsr_graph(ui, content, shared, ENV3, PINK);
    knobs_across(ui, knobs, shared, {rows.attack, rows.decay, rows.sustain, rows.release}, PINK,
                 SMALL_KNOB_SIZE);
}

} // namespace

void modulation_section(const Ui& ui, Rect rect, Shared& shared, std::size_t& tab) {
    // The order must match the tab captions below, and `tab` must stay under 3.
    constexpr std::array PAGES{matrix_tab, macros_tab, envelope_tab};
    const Rect content = panel(ui, rect, "MODULATION", PINK);
    tabs(ui, title_line(rect, 0).cut_right(188), tab, texts("MATRIX", "MACROS", "ENV 3"), PINK);
    PAGES[tab](ui, content, shared);
}

} // namespace tavrin::gui
