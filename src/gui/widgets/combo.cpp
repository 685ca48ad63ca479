/*
 * Drop-downs: a closed face that opens a popup, and the list of lines inside it. The face and the
 * popup are tied by their shared id, and the menu is built anew in each frame that the popup is
 * open, so its texts and marks follow the current state. A picked line closes the popup and then
 * runs its own action; `combo` fills such a menu from a parameter's choices.
 */
#include "gui/widgets/combo.h"

#include "gui/toolkit/layers.h"
#include "gui/widgets/buttons.h"

#include <array>

namespace tavrin::gui {
namespace {

constexpr TextStyle STYLE{BUTTON_TEXT_SIZE};
constexpr float LINE_PADDING = 8;
/// The text keeps this far from the button's left edge and from its arrow, so that a long name is
/// condensed before it meets the arrow.
constexpr float TEXT_MARGIN = 5;
constexpr float ARROW_INSET = 8; ///< Of its tip, from the right edge.
constexpr float ARROW_ARM = 3;
constexpr float MAX_MENU_WIDTH = 420;

// Has to add up the same heights that `drop_down` cuts off while drawing. Three items, one of them
// separated, make 3 * 19 + 6 = 63 points.
Size menu_size(const Ui& ui, const Menu& menu) {
    Size size;
    for (const MenuItem& item : menu) {
        size.width = std::max(size.width, ui.text_width(item.text, STYLE) + 2 * LINE_PADDING);
        size.height += MENU_LINE_HEIGHT + (item.separated ? SEPARATOR_HEIGHT : 0);
    }
    return {std::min(size.width, MAX_MENU_WIDTH), size.height};
}

bool menu_line(const Ui& ui, Id id, Rect line, const MenuItem& item) {
    // Lines scrolled out of the clip are neither painted nor tested, which keeps long lists cheap.
    // The caller has already cut their space.
    if (!ui.is_visible(line)) return false;
    const Response response = ui.interact(id, line);
    if (item.selected)
        ui.box(line, SELECTION, CYAN, CONTROL_RADIUS);
    else if (response.hovered)
        ui.fill(line, HOVERED, CONTROL_RADIUS);
    ui.text_in(line.shrunk(LINE_PADDING - 1, 0), LEFT, item.text,
               {STYLE.size, item.selected ? WHITE : TEXT});
    tooltip(ui, response, item.hint);
    return response.clicked;
}

} // namespace

void drop_down_button(const Ui& ui, Id id, Rect rect, std::string_view text) {
    Response response = ui.interact(id, rect);
    if (response.clicked) open_popup(id);
    // Keeps the face lit while its list is open, wherever the pointer is.
    response.hovered = response.hovered || is_popup_open(id);
    paint_button_frame(ui, rect, response);

    const Point tip{rect.right - ARROW_INSET, rect.center().y + 2};
    ui.stroke(
        std::array{tip + Point{-ARROW_ARM, -ARROW_ARM}, tip, tip + Point{ARROW_ARM, -ARROW_ARM}},
        response.hovered ? TEXT : TEXT_MUTED, 1.3F);
    const float text_left = rect.left + TEXT_MARGIN;
    // For a rectangle from 0 to 100 the tip is at 92 and the text may run from 5 to 84, so it has
    // 79 points.
    const float text_right = tip.x - ARROW_ARM - TEXT_MARGIN;
    ui.text({text_left, rect.center().y}, LEFT, text, STYLE, text_right - text_left);
}

void drop_down(const Ui& ui, Id id, Rect rect, std::string_view text,
               const std::function<Menu()>& make_menu) {
    drop_down_button(ui, id, rect, text);
    if (!is_popup_open(id)) return;

    const Menu menu = make_menu();
    popup(ui, id, rect, menu_size(ui, menu), [&](const Ui& list, Rect area) {
        for (std::size_t i = 0; i < menu.size(); ++i) {
            if (menu[i].separated) separator(list, area);
            if (!menu_line(list, {"line", i}, area.cut_top(MENU_LINE_HEIGHT), menu[i])) continue;
            close_popup();
            // Every item needs a `pick`, as calling an empty function throws. The action may
            // change what the menu was made from: the loop goes on over this frame's own copy.
            menu[i].pick();
        }
    });
}

void combo(const Ui& ui, Rect rect, Shared& shared, ParamId row) {
    const std::span<const std::string_view> choices = PARAMS[row].choices;
    const std::size_t current = shared.index(row);
    drop_down(ui, {"combo", row}, rect, choices[current], [&] {
        Menu menu;
        // The action captures `row` and `i` by value because it runs after this loop has ended;
        // `shared` is held by reference and has to outlive the menu.
        for (std::size_t i = 0; i < choices.size(); ++i)
            menu.push_back({.text = std::string(choices[i]),
                            .selected = i == current,
                            .pick = [&shared, row, i] { shared.set_choice(row, i); }});
        return menu;
    });
}

void separator(const Ui& ui, Rect& area) {
    ui.horizontal(area.cut_top(SEPARATOR_HEIGHT).center().y, area.left, area.right, OUTLINE);
}

} // namespace tavrin::gui
