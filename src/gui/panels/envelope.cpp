/*
 * Draws one envelope panel: framed, with the curve above a row of five knobs, and with the title,
 * colour and fifth knob picked by `envelope`.
 */
#include "gui/panels/envelope.h"

#include "gui/graphs/adsr_graph.h"
#include "gui/widgets/frames.h"
#include "gui/widgets/knob.h"

namespace tavrin::gui {
namespace {

struct Look {
    std::string_view title;
    Color accent;
    Knob fifth_knob;
};

constexpr Look FILTER_LOOK{"FILTER ENVELOPE", GREEN, {param::filt_env_amt, "Amount"}};
constexpr Look AMP_LOOK{"AMP ENVELOPE", LIME, {param::amp_vel, "Velocity"}};

} // namespace

void env_section(const Ui& ui, Rect rect, Shared& shared, std::size_t envelope) {
    // An index other than `FILT_ENV` gets the amplifier look.
    const Look& look = envelope == FILT_ENV ? FILTER_LOOK : AMP_LOOK;
    const EnvRows& rows = ENV_ROWS[envelope];
    Rect content = panel(ui, rect, look.title, look.accent);
    // The knobs are cut off first, because the graph fills whatever content remains.
    const Rect knobs = content.cut_bottom(KNOB_CELL.height, 6);
    adsr_graph(ui, content, shared, envelope, look.accent);
    knobs_across(ui, knobs, shared,
                 {rows.attack, rows.decay, rows.sustain, rows.release, look.fifth_knob},
                 look.accent);
}

} // namespace tavrin::gui
