#include "gui/toolkit/painter.h"

#include "gui/toolkit/pixels.h"

namespace tavrin::gui {
namespace {

ImDrawFlags corner_flags(Corners corners) {
    switch (corners) {
    case Corners::Top: return ImDrawFlags_RoundCornersTop;
    case Corners::Bottom: return ImDrawFlags_RoundCornersBottom;
    default: return ImDrawFlags_RoundCornersAll;
    }
}

bool has_area(const ImRect& rect) {
    return rect.GetWidth() > 0 && rect.GetHeight() > 0;
}

} // namespace

Painter Painter::faded(float opacity) const {
    Painter copy = *this;
    copy.opacity_ *= opacity;
    return copy;
}

void Painter::fill(Rect rect, Color color, float radius, Corners corners) const {
    const ImRect pixels = to_pixels(rect, scale());
    if (!has_area(pixels)) return;
    layer_->AddRectFilled(pixels.Min, pixels.Max, ink(color), radius * scale(),
                          corner_flags(corners));
}

void Painter::outline(Rect rect, Color color, float radius, float width) const {
    const float thickness = rule_pixels(width);
    ImRect path = to_pixels(rect, scale());
    path.Expand(-thickness / 2);
    if (!has_area(path)) return;
    layer_->PathRect(path.Min, path.Max, radius * scale() - thickness / 2);
    layer_->PathStroke(ink(color), ImDrawFlags_Closed, thickness);
}

void Painter::box(Rect rect, Color inside, Color edge, float radius, float edge_width) const {
    fill(rect, inside, radius);
    outline(rect, edge, radius, edge_width);
}

void Painter::horizontal(float y, float left, float right, Color color, float width) const {
    const float half = rule_pixels(width) / scale() / 2;
    const float top = std::round((y - half) * scale()) / scale();
    fill({left, top, right, top + 2 * half}, color);
}

void Painter::vertical(float x, float top, float bottom, Color color, float width) const {
    const float half = rule_pixels(width) / scale() / 2;
    const float left = std::round((x - half) * scale()) / scale();
    fill({left, top, left + 2 * half, bottom}, color);
}

void Painter::disc(Point center, float radius, Color color) const {
    layer_->AddCircleFilled(to_pixels(center, scale()), radius * scale(), ink(color));
}

void Painter::ring(Point center, float radius, Color color) const {
    // The toolkit takes half a pixel off the radius.
    layer_->AddCircle(to_pixels(center, scale()), radius * scale() + 0.5F, ink(color), 0, scale());
}

std::uint32_t Painter::ink(Color color) const {
    return packed(color.at(saturate<std::uint8_t>(static_cast<float>(color.alpha) * opacity_)));
}

float Painter::rule_pixels(float width) const {
    return std::max(std::floor(width * scale() + 0.25F), 1.0F);
}

} // namespace tavrin::gui
