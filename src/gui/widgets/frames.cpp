/*
 * Paints the passive parts of a panel and hands back the rectangles or row space left for its
 * controls. Nothing here reads input or keeps state.
 */
#include "gui/widgets/frames.h"

namespace tavrin::gui {

Rect panel(const Ui& ui, Rect rect, std::string_view title, Color accent) {
    const Rect band{rect.left, rect.top, rect.right, rect.top + 24};
    // Painted from back to front: shadow, body, title band, then the outline over their edges.
    ui.fill(rect.moved(0, 2), BLACK.at(70), PANEL_RADIUS);
    ui.fill(rect, BODY, PANEL_RADIUS);
    ui.fill(band, FAINT, PANEL_RADIUS, Corners::Top);
    ui.outline(rect, OUTLINE, PANEL_RADIUS);
    ui.horizontal(band.bottom, band.left, band.right, OUTLINE);
    ui.fill(Rect::at(rect.top_left() + Point{10, 7}, {3, 10}), accent, 2);
    ui.text({band.left + 20, band.center().y}, LEFT, title, {11});
    return {rect.left + 10, rect.top + 32, rect.right - 10, rect.bottom - 8};
}

Rect title_line(Rect panel_rect, float indent) {
    // 18 points high, centred in the title band of 24 that `panel` paints.
    return {panel_rect.left + indent, panel_rect.top + 3, panel_rect.right - 8,
            panel_rect.top + 21};
}

void well(const Ui& ui, Rect rect) {
    ui.box(rect, WELL, BLACK.at(160), 5);
}

void label(const Ui& ui, Row& row, std::string_view text, TextStyle style) {
    ui.text_in(row.next(ui.text_width(text, style)), LEFT, text, style);
}

void stat(const Ui& ui, Row& row, std::string_view caption, std::string_view value, float width,
          Color color) {
    // The value's width is taken from the row first, and stays taken when the caption does not fit
    // and nothing is painted.
    const Rect box = row.next(width);
    if (row.rest().width() < ui.text_width(caption, CAPTION)) return;
    ui.text_in(box, RIGHT, value, mono(11, color));
    label(ui, row, caption, CAPTION);
    row.skip(8);
}

std::string trunc(std::string_view text, std::size_t length) {
    std::size_t characters = 0;
    std::size_t last_start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx. Skipping them
        // counts characters and never cuts inside one.
        const bool continues_character = (text[at] & 0xC0) == 0x80;
        if (continues_character) continue;
        // The ellipsis replaces the last character that would have fitted: "abcd" at length 3
        // becomes "ab…".
        if (++characters > length) return std::string(text.substr(0, last_start)) + "…";
        last_start = at;
    }
    return std::string(text);
}

} // namespace tavrin::gui
