#pragma once

#include "gui/toolkit/geometry.h"
#include "gui/toolkit/theme.h"

#include <imgui.h>
#include <imgui_internal.h>

// The toolkit works in pixels, so that edges and text can sit exactly on them. Only the files that
// talk to it need these conversions.

namespace tavrin::gui {

inline ImVec2 to_pixels(Point point, float scale) {
    return {point.x * scale, point.y * scale};
}

/// With every edge on the nearest boundary between pixels.
inline ImRect to_pixels(Rect rect, float scale) {
    return {std::round(rect.left * scale), std::round(rect.top * scale),
            std::round(rect.right * scale), std::round(rect.bottom * scale)};
}

inline Point to_points(ImVec2 pixel, float scale) {
    return {pixel.x / scale, pixel.y / scale};
}

inline ImU32 packed(Color color) {
    return IM_COL32(color.red, color.green, color.blue, color.alpha);
}

} // namespace tavrin::gui
