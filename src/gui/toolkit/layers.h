#pragma once

#include "gui/toolkit/ui.h"

#include <functional>

// The layers of the screen, from the back: the editor's face, floating windows, a popup. The
// toolkit stacks them and gives the pointer to the topmost. Each function calls `content` to fill
// its layer.

namespace tavrin::gui {

using Content = std::function<void(const Ui& ui, Rect area)>;

void root_layer(const Fonts& fonts, MeshMemo& memo, const Content& content);

struct WindowStyle {
    const char* title;
    Size size;
    std::optional<Size> min_size; ///< With one, the user can move and resize the window.
    float title_size = BODY_TEXT_SIZE;
    float radius = 8;
};

/// A titled window that opens in the middle of the screen. Whatever becomes of the screen, the
/// window stays wholly on it, made smaller if it must be. True when its close button is clicked.
bool floating_window(const Ui& ui, const WindowStyle& style, const Content& content);

void open_popup(Id id);
bool is_popup_open(Id id);
/// From within its content.
void close_popup();

/// Shows the popup, if it is open, next to its button. Escape or a click elsewhere closes it.
void popup(const Ui& ui, Id id, Rect button, Size content_size, const Content& content);

/// A view onto content that may be taller. A thumb appears within the view's right edge.
void scroll_area(const Ui& ui, Id id, Rect view, float content_height, const Content& content);

/// Lines of text beside the pointer while it rests on a control.
void tooltip(const Ui& ui, const Response& response, std::string_view text);

/// The ridges in the bottom right corner of an area, `inset` from its edges. While they are
/// dragged, the size that the user wants it to have.
std::optional<Size> corner_handle(const Ui& ui, Rect area, Size min_size, float inset = 0);

} // namespace tavrin::gui
