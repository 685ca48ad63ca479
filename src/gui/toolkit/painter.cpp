/*
 * Draws rectangles, rules, discs and rings by turning points into pixels and handing the shapes to
 * the layer. Rounded fills, outlines, discs and rings go through Painter::memo, with a static add_
 * function as the drawing, while square fills go straight to the layer. Sizes are scaled and
 * colours faded before they reach the memo, so the add_ functions take only the layer from the
 * painter.
 */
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

// A Rect can be part of a memo key, and an ImRect cannot.
Rect rect_of(const ImRect& rect) {
    return {rect.Min.x, rect.Min.y, rect.Max.x, rect.Max.y};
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
    const float rounding = radius * scale();
    // A square rectangle is two triangles, which cost less to mesh than to look up.
    if (rounding <= 0) return layer_->AddRectFilled(pixels.Min, pixels.Max, ink(color));
    memo(add_rounded, rect_of(pixels), ink(color), rounding, corner_flags(corners));
}

void Painter::outline(Rect rect, Color color, float radius, float width) const {
    const float thickness = rule_pixels(width);
    ImRect path = to_pixels(rect, scale());
    // A stroke straddles its path, so moving the path in by half the thickness keeps the stroke
    // inside the rectangle. At scale 1, width 1 and radius 8, the path lies half a pixel in with
    // radius 7.5, and the outer edge keeps radius 8.
    path.Expand(-thickness / 2);
    if (!has_area(path)) return;
    memo(add_outline, rect_of(path), ink(color), radius * scale() - thickness / 2, thickness);
}

void Painter::box(Rect rect, Color inside, Color edge, float radius, float edge_width) const {
    fill(rect, inside, radius);
    outline(rect, edge, radius, edge_width);
}

void Painter::horizontal(float y, float left, float right, Color color, float width) const {
    const float half = rule_pixels(width) / scale() / 2;
    // Only the top is rounded; the bottom lies a whole number of pixels below it. At scale 2, y 10
    // and width 1 give a rule of 2 pixels, from 19 to 21.
    const float top = std::round((y - half) * scale()) / scale();
    fill({left, top, right, top + 2 * half}, color);
}

void Painter::vertical(float x, float top, float bottom, Color color, float width) const {
    const float half = rule_pixels(width) / scale() / 2;
    const float left = std::round((x - half) * scale()) / scale();
    fill({left, top, left + 2 * half, bottom}, color);
}

void Painter::disc(Point center, float radius, Color color) const {
    memo(add_disc, center * scale(), radius * scale(), ink(color));
}

void Painter::ring(Point center, float radius, Color color) const {
    // The toolkit takes half a pixel off the radius.
    memo(add_ring, center * scale(), radius * scale() + 0.5F, ink(color), scale());
}

void Painter::add_rounded(const Painter& painter, Rect pixels, std::uint32_t ink, float radius,
                          int corners) {
    painter.layer_->AddRectFilled({pixels.left, pixels.top}, {pixels.right, pixels.bottom}, ink,
                                  radius, corners);
}

void Painter::add_outline(const Painter& painter, Rect path, std::uint32_t ink, float radius,
                          float thickness) {
    painter.layer_->PathRect({path.left, path.top}, {path.right, path.bottom}, radius);
    painter.layer_->PathStroke(ink, ImDrawFlags_Closed, thickness);
}

void Painter::add_disc(const Painter& painter, Point center, float radius, std::uint32_t ink) {
    painter.layer_->AddCircleFilled({center.x, center.y}, radius, ink);
}

void Painter::add_ring(const Painter& painter, Point center, float radius, std::uint32_t ink,
                       float thickness) {
    // Given 0 segments, the toolkit picks their number from the radius and its error limit, which
    // is why state_key includes that limit.
    painter.layer_->AddCircle({center.x, center.y}, radius, ink, 0, thickness);
}

std::uint32_t Painter::ink(Color color) const {
    return packed(color.at(saturate<std::uint8_t>(static_cast<float>(color.alpha) * opacity_)));
}

// With 8-byte pointers these values take 60 bytes, the STATE_BYTES that memo sets aside, so a
// value added here must be counted there too. If one were left out, old triangles would still be
// copied after it changed.
MemoKey Painter::state_key(void (*draw)()) const {
    const ImDrawListSharedData& shared = *layer_->_Data;
    MemoKey key;
    key << draw << scale() << opacity_ << reinterpret_cast<std::uintptr_t>(fonts_) << layer_->Flags
        << layer_->_FringeScale << reinterpret_cast<std::uintptr_t>(&shared)
        << shared.CircleSegmentMaxError << shared.TexUvWhitePixel.x << shared.TexUvWhitePixel.y
        << reinterpret_cast<std::uintptr_t>(shared.TexUvLines);
    return key;
}

float Painter::rule_pixels(float width) const {
    // Rounds up only from three quarters of a pixel, and gives at least one pixel: width 1 is 1
    // pixel at scale 1.5 and 2 at scale 1.75.
    return std::max(std::floor(width * scale() + 0.25F), 1.0F);
}

} // namespace tavrin::gui
