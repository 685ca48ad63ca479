/*
 * Draws the mixer panel: levels of the three oscillators above, sub, noise and ring modulation
 * below, and a selector for the sub wave. The selector is placed last, as its position depends on
 * where the knobs end.
 */
#include "gui/panels/mixer.h"

#include "gui/widgets/frames.h"
#include "gui/widgets/knob.h"
#include "gui/widgets/switches.h"

namespace tavrin::gui {
namespace {

/// Under the knobs, or in the title line if the window is too low for that.
Rect sub_wave_place(Rect rect, Rect content, float knobs_bottom) {
    const float top = std::min(knobs_bottom + 4, rect.bottom - 3 - CONTROL_HEIGHT);
    // The selector may give up its gap of 4 to stay inside the frame. If it would still have to
    // rise above the bottom of the knobs, it goes to the title line.
    if (top < knobs_bottom) return title_line(rect, 62);
    return Rect::at({content.left, top}, {std::min(content.width() - 8, 150.0F), CONTROL_HEIGHT});
}

} // namespace

void mixer_section(const Ui& ui, Rect rect, Shared& shared) {
    using namespace param;
    const Rect content = panel(ui, rect, "MIXER", YELLOW);
    const KnobRows knobs = two_knob_rows(content);
    knob_cells(ui, knobs.upper, shared,
               {{osc1_level, "Osc 1"}, {osc2_level, "Osc 2"}, {osc3_level, "Osc 3"}}, YELLOW);
    knob_cells(ui, knobs.lower, shared, {sub_level, noise_level, ring_mod}, YELLOW);
    selector_custom(ui, sub_wave_place(rect, content, knobs.lower.bottom), shared, sub_wave, YELLOW,
                    texts("SUB SQR", "SUB SIN"));
}

} // namespace tavrin::gui
