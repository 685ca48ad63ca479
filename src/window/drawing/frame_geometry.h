#pragma once

#include <imgui.h>

#include <algorithm>

// Where the triangles of a frame land, in the whole pixels that the toolkit's renderer fills.

namespace tavrin::window {

/// Pixels counted from the top left corner of a frame: left <= x < right, top <= y < bottom.
struct PixelArea {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool empty() const { return right <= left || bottom <= top; }
    bool meets(const PixelArea& other) const { return !overlap(other).empty(); }
    PixelArea overlap(const PixelArea& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    bool operator==(const PixelArea&) const = default;
};

/// All of a frame's pixels.
PixelArea canvas_of(const ImDrawData& frame);

/// How a frame's coordinates become its pixels, as the renderer takes them: less the display's
/// corner, times the framebuffer's scale, which is above zero in a frame that passed the check.
struct Placement {
    ImVec2 offset{0, 0}, scale{1, 1};

    Placement() = default;
    explicit Placement(const ImDrawData& frame)
        : offset(frame.DisplayPos), scale(frame.FramebufferScale) {}

    ImVec2 pixel_of(const ImVec2& position) const {
        return {(position.x - offset.x) * scale.x, (position.y - offset.y) * scale.y};
    }
    bool operator==(const Placement& other) const {
        return offset.x == other.offset.x && offset.y == other.offset.y &&
               scale.x == other.scale.x && scale.y == other.scale.y;
    }
};

/// Whether the frame's coordinates are its pixels, as the editor's always are. Only then can a part
/// of it be drawn alone, with clip rectangles that the renderer turns into exactly those pixels.
bool is_in_pixels(const ImDrawData& frame);

/// How far from the canvas's corner, in pixels, a clip rectangle's corners may lie, so that the
/// scissor that the renderer gives OpenGL in ints is defined. It converts a corner's column, the
/// canvas's height less a corner's row, and the size between two corners: within 2^29 of the
/// corner, the size is at most 2^30 and the height less a row at most 2^29 + 2^15, as no side is
/// longer than `FrameCheck::LONGEST_SIDE`; all below an int's 2^31. It is far beyond any canvas,
/// and a whole number that a float holds exactly.
inline constexpr auto INT_SCISSOR_REACH = static_cast<float>(1 << 29);

/// The pixels that a command may change: its clip rectangle, cut to whole pixels the way the
/// renderer cuts it, which is not always by rounding. Defined for any clip rectangle: a corner
/// beyond `INT_SCISSOR_REACH` is taken to lie there, which changes no pixel of the canvas.
PixelArea scissor_of(const ImDrawData& frame, const ImDrawCmd& command);

/// A clip rectangle that the renderer turns into exactly this area, in a frame that is in pixels.
ImVec4 clip_rect_of(const PixelArea& area);

namespace detail {

/// Beyond the rasteriser's snapping of a vertex to its grid, which is far less than a pixel.
inline constexpr float MARGIN = 1;

/// How far a triangle's corners may lie, in pixels, for its bounds to be found in whole pixels.
/// Below 2^24 (16,777,216) a float holds every whole number, so there the floor and the ceiling
/// by conversion to an int are exact, and the margin of a pixel is not rounded away. 10^7 is a
/// round figure below that, and far beyond any canvas, whose sides are at most 2^15 pixels.
inline constexpr float WHOLE_PIXEL_REACH = 1e7F;

// For a coordinate no farther than `WHOLE_PIXEL_REACH`. Faster than the library's, which matters in
// a function that runs for each triangle of each frame.
inline int floor_of(float coordinate) {
    const auto whole = static_cast<int>(coordinate);
    return static_cast<float>(whole) > coordinate ? whole - 1 : whole;
}

inline int ceiling_of(float coordinate) {
    const auto whole = static_cast<int>(coordinate);
    return static_cast<float>(whole) < coordinate ? whole + 1 : whole;
}

} // namespace detail

/// Pixels that a triangle may touch, within an area, with a margin of a pixel on each side: the
/// bounds of its corners as the renderer places them. A triangle with a corner that is not a number
/// or is far away may touch any of them.
inline PixelArea bounds_of(const Placement& placement, const ImDrawVert& a, const ImDrawVert& b,
                           const ImDrawVert& c, const PixelArea& within) {
    using namespace detail;
    // Placing a corner (a subtraction, then a multiplication by a scale above zero) never reorders
    // two, even as it rounds: so the bounds of the places are the places of the bounds.
    const ImVec2 least = placement.pixel_of(
        {std::min({a.pos.x, b.pos.x, c.pos.x}), std::min({a.pos.y, b.pos.y, c.pos.y})});
    const ImVec2 most = placement.pixel_of(
        {std::max({a.pos.x, b.pos.x, c.pos.x}), std::max({a.pos.y, b.pos.y, c.pos.y})});
    // A NaN passes through a sum, where the comparisons of `min` and `max` would drop it.
    const float sum = a.pos.x + b.pos.x + c.pos.x + a.pos.y + b.pos.y + c.pos.y;
    if (!(sum - sum == 0 && least.x >= -WHOLE_PIXEL_REACH && most.x <= WHOLE_PIXEL_REACH &&
          least.y >= -WHOLE_PIXEL_REACH && most.y <= WHOLE_PIXEL_REACH))
        return within;
    return {std::clamp(floor_of(least.x - MARGIN), within.left, within.right),
            std::clamp(floor_of(least.y - MARGIN), within.top, within.bottom),
            std::clamp(ceiling_of(most.x + MARGIN), within.left, within.right),
            std::clamp(ceiling_of(most.y + MARGIN), within.top, within.bottom)};
}

} // namespace tavrin::window
