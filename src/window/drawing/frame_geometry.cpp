/*
 * Converts between a frame's float coordinates and whole pixels counted from the top left. A clip
 * rectangle is placed in floats, then cut to integers in the renderer's own order of steps, so
 * that the area found is the one OpenGL gets. The way back, from an area to a clip rectangle,
 * holds only for a frame whose placement changes nothing.
 */
#include "window/drawing/frame_geometry.h"

#include "util/numeric.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tavrin::window {

PixelArea canvas_of(const ImDrawData& frame) {
    return {0, 0, saturate<int>(frame.DisplaySize.x * frame.FramebufferScale.x),
            saturate<int>(frame.DisplaySize.y * frame.FramebufferScale.y)};
}

bool is_in_pixels(const ImDrawData& frame) {
    return Placement(frame) == Placement();
}

PixelArea scissor_of(const ImDrawData& frame, const ImDrawCmd& command) {
    const Placement placement(frame);
    const auto within_reach = [](float pixels) {
        return std::clamp(pixels, -INT_SCISSOR_REACH, INT_SCISSOR_REACH);
    };
    const ImVec2 min = placement.pixel_of({command.ClipRect.x, command.ClipRect.y});
    const ImVec2 max = placement.pixel_of({command.ClipRect.z, command.ClipRect.w});
    if (!(max.x > min.x && max.y > min.y)) return {}; // false for NaN too
    // Clamped before the subtractions below, so an infinite edge cannot reach them. A rectangle
    // wholly beyond the reach gets two equal edges here, hence a size of 0 and an empty area.
    const float left = within_reach(min.x), top = within_reach(min.y);
    const float right = within_reach(max.x), bottom = within_reach(max.y);

    // The renderer truncates the corner and the size, and counts rows from the bottom. Summed in
    // 64 bits, as the canvas's height may be anything up to the largest int.
    const auto whole = [](float pixels) -> std::int64_t { return saturate<int>(pixels); };
    const auto narrow = [](std::int64_t pixels) {
        return static_cast<int>(std::clamp<std::int64_t>(pixels, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    };
    // The size is truncated apart from the corner, so fractions can cost a row at the top: on a
    // canvas 100 high, rows 10.5 to 20.25 give 79 rows below and 9 rows, hence 12 to 21.
    const std::int64_t height = canvas_of(frame).bottom;
    const std::int64_t first_column = whole(left);
    const std::int64_t columns = whole(right - left);
    const std::int64_t rows_below = whole(static_cast<float>(height) - bottom);
    const std::int64_t rows = whole(bottom - top);
    return {narrow(first_column), narrow(height - rows_below - rows),
            narrow(first_column + columns), narrow(height - rows_below)};
}

// Whole edges have no fraction to lose, so `scissor_of` gives a non-empty area within the canvas
// back unchanged.
ImVec4 clip_rect_of(const PixelArea& area) {
    return {static_cast<float>(area.left), static_cast<float>(area.top),
            static_cast<float>(area.right), static_cast<float>(area.bottom)};
}

} // namespace tavrin::window
