/*
 * Draws the effects panel and edits the selected effect, which the caller keeps, and the order of
 * the chain, which lives in the slot parameters. `fx_section` reads the order once and hands the
 * same copy to the chips and the title column, so a move shows in the next frame. A selection
 * shows at once, because the chips run before the title and the knobs.
 */
#include "gui/panels/effects.h"

#include "gui/graphs/fx_graphs.h"
#include "gui/widgets/binding.h"
#include "gui/widgets/buttons.h"
#include "gui/widgets/combo.h"
#include "gui/widgets/frames.h"
#include "gui/widgets/knob.h"
#include "gui/widgets/switches.h"
#include "util/text.h"

#include <fmt/format.h>

namespace tavrin::gui {
namespace {

using namespace param;
using Order = std::array<FxKind, FX_COUNT>;

constexpr Color BLUE_OFF = Color::hex(0x52729B);
constexpr float CHIP_GAP = 4;
constexpr float LED_WIDTH = 16;

// The names and the on/off rows are looked up by this number, so both tables must follow the order
// of the enumerators.
constexpr std::size_t index_of(FxKind kind) {
    return static_cast<std::size_t>(kind);
}

std::string title_of(FxKind kind) {
    return to_upper(FX_NAMES[index_of(kind)]);
}

/// The chips are narrow: the two names of seven letters are cut short.
std::string chip_text(FxKind kind) {
    switch (kind) {
    case FxKind::Flanger: return "FLANGE";
    case FxKind::Crusher: return "CRUSH";
    default: return title_of(kind);
    }
}

// The number of knobs also decides how much width `knob_page` leaves for a graph or the delay
// switches.
std::vector<Knob> knobs_of(FxKind kind, const Shared& shared) {
    switch (kind) {
    case FxKind::Drive: return {dist_drive, dist_tone, dist_mix};
    case FxKind::Chorus: return {chorus_rate, chorus_depth, chorus_mix};
    case FxKind::Phaser: return {phaser_rate, phaser_depth, phaser_fb, phaser_mix};
    case FxKind::Flanger: return {flanger_rate, flanger_depth, flanger_fb, flanger_mix};
    case FxKind::Crusher: return {crush_bits, crush_down, crush_mix};
    case FxKind::Delay:
        // A synced delay takes its time from the division chosen in `delay_column`, so the time
        // knob is dropped.
        if (shared.is_on(delay_sync)) return {delay_fb, delay_tone, delay_mix};
        return {delay_time, delay_fb, delay_tone, delay_mix};
    case FxKind::Reverb:
        return {reverb_size, reverb_damp, reverb_predelay, reverb_width, reverb_mix};
    case FxKind::Eq: return {eq_low, eq_mid_freq, eq_mid, eq_high};
    case FxKind::Comp: return {comp_thresh, comp_ratio, comp_attack, comp_release, comp_makeup};
    case FxKind::Ott: return {ott_depth, ott_time, ott_up, ott_down};
    }
    return {};
}

/// The effects between the two slots close up.
void move_effect(Shared& shared, Order order, std::size_t from, std::size_t to) {
    if (from == to) return;
    // Only one of the loops runs, carrying the effect along by swaps: moving slot 0 to 2 turns A B
    // C D into B A C D, then B C A D. `order` is a copy, so the caller's stays unchanged.
    for (; from < to; ++from) std::swap(order[from], order[from + 1]);
    for (; from > to; --from) std::swap(order[from], order[from - 1]);
    for (std::size_t slot = 0; slot < FX_COUNT; ++slot)
        shared.set_choice(FX_SLOT_ROWS[slot], order[slot]);
}

void paint_chip(const Ui& ui, Rect chip, FxKind kind, bool on, bool selected, bool hovered) {
    if (selected)
        ui.box(chip, BLUE.at(56), BLUE, 4);
    else
        ui.box(chip, hovered ? FAINT : WELL, OUTLINE, 4);
    const Color off_color = selected ? TEXT_MUTED : TEXT_DIM; // which the blue would swallow
    const Point led{chip.left + 8, chip.center().y};
    if (on) ui.disc(led, 5.5F, BLUE.at(51));
    ui.disc(led, 2.2F, on ? BLUE : TRACK);
    ui.text({chip.left + 15, led.y}, LEFT, chip_text(kind), {9, on ? TEXT : off_color},
            chip.width() - 17);
}

void chips(const Ui& ui, Rect line, Shared& shared, const Order& order, FxKind& selected) {
    // The slot under the pointer, worked out on every call but used only while a chip is dragged
    // or dropped.
    const std::size_t target = line.column_at(ui.pointer().x, FX_COUNT, CHIP_GAP);
    for (std::size_t slot = 0; slot < FX_COUNT; ++slot) {
        const FxKind kind = order[slot];
        const ParamId on_row = FX_ON_ROWS[index_of(kind)];
        const Rect chip = line.column(slot, FX_COUNT, CHIP_GAP);
        // The id is made from the effect and not the slot, so it stays with the chip when the
        // order changes.
        const Response response = ui.interact({"fxchip", index_of(kind)}, chip, Sense::Drag);

        // The left 16 units belong to the LED: a click there switches the effect without selecting
        // it. Starting a drag selects the chip wherever it was grabbed.
        if (response.clicked && ui.pointer().x < chip.left + LED_WIDTH)
            toggle(shared, on_row);
        else if (response.clicked || response.drag_started)
            selected = kind;
        // Writes the parameters only; the remaining chips of this frame are still painted in the
        // old order.
        if (response.dropped) move_effect(shared, order, slot, target);

        paint_chip(ui, chip, kind, shared.is_on(on_row), kind == selected, response.hovered);
        if (response.dragged)
            ui.vertical(line.column(target, FX_COUNT, CHIP_GAP).left - 2, line.top - 2,
                        line.bottom + 2, BLUE, 2);
    }
}

void title_column(const Ui& ui, Rect column, Shared& shared, const Order& order, FxKind kind) {
    ui.text_in(column.cut_top(16, 6), LEFT, title_of(kind), {13});
    Row enabled = Row::from_left(column.cut_top(18, 6));
    led_toggle(ui, enabled, shared, FX_ON_ROWS[index_of(kind)], BLUE, "ENABLED");

    // Relies on the order containing `kind`; otherwise the slot would be FX_COUNT. Slots count
    // from 0, the label from 1.
    const std::size_t slot = std::ranges::find(order, kind) - order.begin();
    Row row = Row::from_left(column.cut_top(CONTROL_HEIGHT));
    // Disabled at the first slot, where `slot - 1` would wrap around; the other button is disabled
    // at the last slot for the same reason.
    if (button(ui, row, {.text = "<", .enabled = slot > 0}))
        move_effect(shared, order, slot, slot - 1);
    if (button(ui, row, {.text = ">", .enabled = slot + 1 < FX_COUNT}))
        move_effect(shared, order, slot, slot + 1);
    label(ui, row, fmt::format("#{}", slot + 1), {9.5F, TEXT_DIM});
}

void delay_column(const Ui& ui, Rect column, Shared& shared) {
    Row sync = Row::from_left(column.cut_top(18, 4));
    led_toggle(ui, sync, shared, delay_sync, BLUE, "SYNC");
    // The division takes a line only while sync is on; otherwise PING-PONG moves up into its
    // place.
    if (shared.is_on(delay_sync))
        combo(ui, column.cut_top(CONTROL_HEIGHT, 4).cut_left(64), shared, delay_div);
    Row ping_pong = Row::from_left(column.cut_top(18));
    led_toggle(ui, ping_pong, shared, delay_ping, BLUE, "PING-PONG");
}

void knob_page(const Ui& ui, Rect page, Shared& shared, FxKind kind) {
    const std::vector<Knob> knobs = knobs_of(kind, shared);
    // The knobs get exactly their own width, and cutting it off leaves the rest of the page for
    // what follows.
    const float width = KNOB_CELL.width * static_cast<float>(knobs.size());
    knob_cells(ui, page.cut_left(width, 10), shared, knobs,
               shared.is_on(FX_ON_ROWS[index_of(kind)]) ? BLUE : BLUE_OFF);

    if (kind == FxKind::Delay) delay_column(ui, page.moved(0, 4), shared);
    // Cuts from a moved copy, so `page` itself is not changed.
    const Rect graph = page.moved(0, 2).cut_top(58);
    // Many knobs in a narrow panel can leave too little room, and then the graph is left out.
    // Effects other than the three below have none.
    if (graph.width() <= 60) return;
    if (kind == FxKind::Eq) eq_graph(ui, graph, shared);
    if (kind == FxKind::Comp) comp_graph(ui, graph, shared);
    if (kind == FxKind::Ott) ott_graph(ui, graph, shared);
}

} // namespace

void fx_section(const Ui& ui, Rect rect, Shared& shared, FxKind& selected) {
    Rect content = panel(ui, rect, "EFFECTS", BLUE);
    ui.text_in(title_line(rect, 100), RIGHT, "drag chips to reorder · click LED to bypass",
               SMALL_CAPTION);
    const Order order = fx_order(shared.snapshot());
    chips(ui, content.cut_top(22, 8), shared, order, selected);
    title_column(ui, content.cut_left(104, 6), shared, order, selected);
    knob_page(ui, content, shared, selected);
}

} // namespace tavrin::gui
