#pragma once

#include "gui/toolkit/painter.h"

#include <optional>

namespace tavrin::gui {

/// Tells a control from the others in its window, from one frame to the next.
struct Id {
    std::string_view name;
    std::size_t index = 0;

    std::uint32_t hash() const;
};

enum class Sense : std::uint8_t {
    Click, ///< A press and release within the control is a click, however the pointer moved.
    Drag,  ///< A press that moves is a drag, and no click.
};

/// What the pointer did to one control in this frame. Only the primary button counts.
struct Response {
    bool hovered = false;
    bool resting = false; ///< Hovered for long enough to want a tooltip.
    bool held = false;    ///< Pressed on the control, and not yet released.
    bool clicked = false;
    bool double_clicked = false; ///< Comes with the second `clicked`.
    bool drag_started = false;
    bool dragged = false;
    bool dropped = false; ///< The drag has just ended.
    Point drag;           ///< The movement in this frame. Over a drag it adds up to the whole way.
    float scroll = 0;     ///< Upwards, while hovered.

    bool hot() const { return hovered || dragged; }
};

/// Confines painting and the pointer to a rectangle until the end of the scope.
class [[nodiscard]] Clip {
public:
    Clip(Rect rect, float scale);
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
};

/// Painting and input for the layer that is being drawn.
class Ui : public Painter {
public:
    /// For the toolkit's current window.
    Ui(const Fonts& fonts, MeshMemo& memo);

    Response interact(Id id, Rect rect, Sense sense = Sense::Click) const;

    /// Far outside the window while the pointer is.
    Point pointer() const;
    /// Where the button last went down.
    Point press_position() const;
    /// The wheel's travel in this frame if the pointer is over the rectangle, controls and all.
    float scroll_over(Rect rect) const;

    bool shift_held() const;
    bool escape_pressed() const;
    /// Whether one of the text fields drawn so far has the keyboard.
    bool typing() const;

    /// A number that a control keeps between frames, for as long as the window is open.
    float recall(Id id, float otherwise) const;
    void remember(Id id, float value) const;

    Clip clip(Rect rect) const { return {rect, scale()}; }
    /// Whether any of the rectangle is within the clip.
    bool is_visible(Rect rect) const;
    Rect screen() const;

    /// Paints above every layer, unclipped.
    Painter foreground() const;
};

/// No control rests in this frame, and for a tooltip in a later one the pointer has to rest
/// anew: for a frame that shows a message where a tooltip would cover it.
void hold_tooltips();

} // namespace tavrin::gui
