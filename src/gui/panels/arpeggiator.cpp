/*
 * Lays out the arpeggiator by cutting strips off the top of the panel, so the order of the calls
 * is the order on screen. The switches and knobs work on parameters in Shared, while the step
 * display only reads the length and current step.
 */
#include "gui/panels/arpeggiator.h"

#include "gui/widgets/frames.h"
#include "gui/widgets/knob.h"
#include "gui/widgets/switches.h"

namespace tavrin::gui {
namespace {

using namespace param;

constexpr Color ORANGE_OFF = Color::hex(0x926F52);
constexpr std::size_t MAX_STEPS_SHOWN = 32;

void step_display(const Ui& ui, Rect bar, const Shared& shared) {
    // The current step is not limited like the length: from step 32 on, counted from 0, no cell
    // lights up.
    const std::size_t steps = std::min(shared.arp_length.load(), MAX_STEPS_SHOWN);
    const std::size_t current = shared.arp_step.load();
    for (std::size_t step = 0; step < steps; ++step)
        ui.fill(bar.column(step, steps, 3), step == current ? ORANGE : ORANGE.at(45), 2);
    if (steps > 0) return;

    ui.fill(bar, WELL, 2);
    ui.text_in(bar, CENTER, shared.is_on(arp_on) ? "hold keys to arpeggiate" : "arpeggiator off",
               SMALL_CAPTION);
}

} // namespace

void arp_section(const Ui& ui, Rect rect, Shared& shared) {
    Rect content = panel(ui, rect, "ARPEGGIATOR", ORANGE);
    // The row fills from the right, so LATCH, placed first, ends up to the right of ON.
    Row header = Row::from_right(title_line(rect, 100));
    led_toggle(ui, header, shared, arp_latch, ORANGE, "LATCH");
    led_toggle(ui, header, shared, arp_on, ORANGE, "ON");

    selector_custom(ui, content.cut_top(CONTROL_HEIGHT, 6), shared, arp_mode, ORANGE,
                    texts("UP", "DOWN", "U/D", "RND", "ORDER", "CHORD"));
    step_display(ui, content.cut_top(8, 4), shared);
    knobs_across(ui, content.cut_top(KNOB_CELL.height), shared,
                 {tempo, arp_rate, arp_oct, arp_gate, arp_swing},
                 shared.is_on(arp_on) ? ORANGE : ORANGE_OFF, SMALL_KNOB_SIZE);
}

} // namespace tavrin::gui
