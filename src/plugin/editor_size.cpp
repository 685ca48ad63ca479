/*
 * Converts the window's size between points and pixels at the current scale, limiting each pixel
 * size on the way.
 */
#include "plugin/editor_size.h"

#include "util/numeric.h"

#include <algorithm>

namespace tavrin {
namespace {

constexpr double MIN_SCALE = 0.5;
constexpr double MAX_SCALE = 4;
constexpr int MAX_PIXELS = 8192; // along either side; every OpenGL 3 driver can draw that many

} // namespace

window::PixelSize EditorSize::pixels_for(gui::Size points) const {
    return nearest({round_to<int>(points.width * scale_), round_to<int>(points.height * scale_)});
}

window::PixelSize EditorSize::nearest(window::PixelSize wanted) const {
    const auto limit = [this](int pixels, float min_points) {
        // The minimum grows with the scale while the maximum stays, and std::clamp needs them in
        // order: at scale 4 a minimum may reach 2048 points.
        return std::clamp(pixels, round_to<int>(min_points * scale_), MAX_PIXELS);
    };
    return {limit(wanted.width, gui::MIN_SIZE.width), limit(wanted.height, gui::MIN_SIZE.height)};
}

void EditorSize::set_pixels(window::PixelSize wanted) {
    const window::PixelSize size = nearest(wanted);
    points_ = {static_cast<float>(size.width) / scale_, static_cast<float>(size.height) / scale_};
}

bool EditorSize::set_scale(double factor) {
    // Written as a negation so that NaN is refused too.
    if (!(factor >= MIN_SCALE && factor <= MAX_SCALE)) return false;
    scale_ = static_cast<float>(factor);
    return true;
}

} // namespace tavrin
