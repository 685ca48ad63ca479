/*
 * Draws the switches and handles their input in the same call, once per frame. A click is applied
 * before anything is drawn, so the drawing below it reads the new state. The selector and the lamp
 * keep their state in `Shared`, while the tabs write to an index that the caller owns.
 */
#include "gui/widgets/switches.h"

#include "gui/widgets/binding.h"

namespace tavrin::gui {
namespace {

/// In a small window, segments narrower than this get smaller letters.
constexpr float NARROW_SEGMENT = 27;
/// Keeps a label off the outline of the chosen segment, so that it is condensed instead.
constexpr float LABEL_INSET = 1;

} // namespace

Response selector_custom(const Ui& ui, Rect rect, Shared& shared, ParamId row, Color accent,
                         Labels labels, bool enabled) {
    // A disabled selector is still drawn, but it never asks for the pointer and returns a default
    // response.
    const Response response = enabled ? ui.interact({"selector", row}, rect) : Response{};
    if (response.clicked) shared.set_choice(row, rect.column_at(ui.pointer().x, labels.size()));

    const Painter painter = ui.faded(enabled ? 1 : DISABLED_OPACITY);
    // Four labels in a width of 100 get about 25 each, which is under the limit, so all of them
    // take the smaller size.
    const float text_size = rect.column(0, labels.size()).width() < NARROW_SEGMENT ? 9 : 10.5F;
    painter.box(rect, WELL, OUTLINE, CONTROL_RADIUS);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Rect segment = rect.column(i, labels.size()).shrunk(2);
        // An index beyond the labels leaves every segment unlit.
        const bool current = i == shared.index(row);
        if (current)
            painter.box(segment, alpha(accent, 0.22F), alpha(accent, 0.8F), 3);
        else if (response.hovered && segment.contains(ui.pointer()))
            painter.fill(segment, FAINT, 3);
        painter.text_in(segment.shrunk(LABEL_INSET, 0), CENTER, labels[i],
                        {text_size, current ? lighten(accent, 0.3F) : TEXT_MUTED});
    }
    return response;
}

void tabs(const Ui& ui, Rect line, std::size_t& selected, Labels labels, Color accent) {
    const Rect strip = line.cut_bottom(17);
    // The first label identifies the strip to the toolkit, so `labels` must not be empty.
    if (ui.interact({labels.front()}, strip).clicked)
        selected = strip.column_at(ui.pointer().x, labels.size());

    ui.fill(strip, WELL, CONTROL_RADIUS);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const Rect tab = strip.column(i, labels.size()).shrunk(1.5F);
        if (i == selected) ui.fill(tab, alpha(accent, 0.25F), 3);
        ui.text_in(tab, CENTER, labels[i],
                   {9.5F, i == selected ? lighten(accent, 0.3F) : TEXT_MUTED});
    }
}

Response led_toggle(const Ui& ui, Row& line, Shared& shared, ParamId row, Color accent,
                    std::string_view label) {
    TextStyle style{10.5F};
    // The 22 are 16 for the lamp, before the label, and 6 of space after it. The width is measured
    // in the style that is drawn; only the colour changes later.
    const Rect rect = line.next(ui.text_width(label, style) + 22).with_height(18);
    const Response response = ui.interact({"led", row}, rect);
    if (response.clicked) toggle(shared, row);

    const bool on = shared.is_on(row);
    const Point lamp{rect.left + 7, rect.center().y};
    // The glow goes down first, so that the lamp covers its middle.
    if (on) ui.disc(lamp, 7, alpha(accent, 0.18F));
    ui.disc(lamp, 4, on ? accent : TRACK);
    ui.ring(lamp, 4.5F, BLACK.at(120));
    if (!on) style.color = response.hovered ? TEXT_MUTED : TEXT_DIM;
    ui.text({rect.left + 16, lamp.y}, LEFT, label, style);
    return response;
}

} // namespace tavrin::gui
