#pragma once

#include "gui/toolkit/ui.h"
#include "shared/shared.h"

#include <functional>
#include <string>
#include <vector>

namespace tavrin::gui {

inline constexpr float MENU_LINE_HEIGHT = 19;
inline constexpr float SEPARATOR_HEIGHT = 6;

struct MenuItem {
    std::string text;
    bool selected = false;
    bool separated = false; ///< From the item before it.
    std::string hint;       ///< The tooltip.
    std::function<void()> pick;
};

using Menu = std::vector<MenuItem>;

/// The closed face of a drop-down. A click opens the popup of the same id.
void drop_down_button(const Ui& ui, Id id, Rect rect, std::string_view text);

/// A drop-down with a list, which is only made while it is open.
void drop_down(const Ui& ui, Id id, Rect rect, std::string_view text,
               const std::function<Menu()>& make_menu);

/// A drop-down over the choices of a row.
void combo(const Ui& ui, Rect rect, Shared& shared, ParamId row);

/// Takes its height from the top of the area.
void separator(const Ui& ui, Rect& area);

} // namespace tavrin::gui
