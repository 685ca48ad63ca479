#include "window/drawing/frame_geometry.h"

#include "util/numeric.h"

namespace tavrin::window {

PixelArea canvas_of(const ImDrawData& frame) {
    return {0, 0, saturate<int>(frame.DisplaySize.x * frame.FramebufferScale.x),
            saturate<int>(frame.DisplaySize.y * frame.FramebufferScale.y)};
}

bool is_in_pixels(const ImDrawData& frame) {
    return Placement(frame) == Placement();
}

PixelArea scissor_of(const ImDrawData& frame, const ImDrawCmd& command) {
    const ImVec2 offset = frame.DisplayPos;
    const ImVec2 scale = frame.FramebufferScale;
    const float min_x = (command.ClipRect.x - offset.x) * scale.x;
    const float min_y = (command.ClipRect.y - offset.y) * scale.y;
    const float max_x = (command.ClipRect.z - offset.x) * scale.x;
    const float max_y = (command.ClipRect.w - offset.y) * scale.y;
    if (!(max_x > min_x && max_y > min_y)) return {};

    // The renderer truncates the corner and the size, and counts rows from the bottom.
    const int height = canvas_of(frame).bottom;
    const int left = saturate<int>(min_x);
    const int width = saturate<int>(max_x - min_x);
    const int row_from_bottom = saturate<int>(static_cast<float>(height) - max_y);
    const int rows = saturate<int>(max_y - min_y);
    return {left, height - row_from_bottom - rows, left + width, height - row_from_bottom};
}

ImVec4 clip_rect_of(const PixelArea& area) {
    return {static_cast<float>(area.left), static_cast<float>(area.top),
            static_cast<float>(area.right), static_cast<float>(area.bottom)};
}

} // namespace tavrin::window
