/*
 * Buttons and checkboxes that are drawn and polled in one call, which returns whether they were
 * clicked in this frame. Neither keeps any state: the caller passes the look or the tick each time
 * and acts on the result.
 */
#include "gui/widgets/buttons.h"

#include "gui/toolkit/layers.h"

#include <array>

namespace tavrin::gui {
namespace {

constexpr TextStyle STYLE{BUTTON_TEXT_SIZE};
constexpr float PADDING = 8;

} // namespace

float button_width(const Ui& ui, std::string_view text) {
    return ui.text_width(text, STYLE) + 2 * PADDING;
}

bool button(const Ui& ui, Id id, Rect rect, const Button& look) {
    // Comes before `interact`, so that the area that reacts is the one painted.
    rect = rect.with_height(look.height);
    const Response response = ui.interact(id, rect);
    const Painter painter = ui.faded(look.enabled ? 1 : DISABLED_OPACITY);
    // A disabled button gets a blank response for its frame, so it never lights up, while the
    // tooltip below still sees the real one.
    paint_button_frame(painter, rect, look.enabled ? response : Response{});
    painter.text_in(rect.shrunk(PADDING / 2, 0), CENTER, look.text, STYLE);
    tooltip(ui, response, look.hint);
    return look.enabled && response.clicked;
}

bool button(const Ui& ui, Row& row, const Button& look) {
    // Two buttons with the same text in one window would share an id here; give those explicit
    // ids.
    return button(ui, {look.text}, row.next(button_width(ui, look.text)), look);
}

void paint_button_frame(const Painter& painter, Rect rect, const Response& response) {
    if (response.held)
        painter.box(rect, PRESSED, TEXT_MUTED, CONTROL_RADIUS);
    else if (response.hovered)
        painter.box(rect, HOVERED, HOVERED_OUTLINE, CONTROL_RADIUS);
    else
        painter.box(rect, FAINT, OUTLINE, CONTROL_RADIUS);
}

bool checkbox(const Ui& ui, Id id, Rect rect, std::string_view text, bool ticked) {
    const Response response = ui.interact(id, rect);
    // The pointer was tested against the whole rectangle, so a click on the text ticks too. From
    // here `rect` is only the text's part.
    const Rect box = rect.cut_left(14, 6).with_height(14);
    paint_button_frame(ui, box, response);
    const Point c = box.center();
    if (ticked)
        ui.stroke(std::array{c + Point{-3.5F, 0}, c + Point{-1, 2.8F}, c + Point{3.5F, -3}}, CYAN,
                  1.6F);
    ui.text_in(rect, LEFT, text, STYLE);
    return response.clicked;
}

} // namespace tavrin::gui
