#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// Everything is measured in points, x to the right and y downwards.

namespace tavrin::gui {

struct Point {
    float x = 0;
    float y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, float k) { return {a.x * k, a.y * k}; }
    bool operator==(const Point&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
    float width = 0;
    float height = 0;
};

/// How far `part` is along `whole`, for laying out what is counted.
constexpr float ratio(std::size_t part, std::size_t whole) {
    return whole == 0 ? 0 : static_cast<float>(part) / static_cast<float>(whole);
}

struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Rect at(Point corner, Size size) {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }
    static constexpr Rect around(Point center, Size size) {
        return at(center - Point{size.width, size.height} * 0.5F, size);
    }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return bottom - top; }

    /// The coordinate at a fraction of the way across, or down.
    constexpr float x_at(float fraction) const { return left + fraction * width(); }
    constexpr float y_at(float fraction) const { return top + fraction * height(); }
    constexpr Point center() const { return {x_at(0.5F), y_at(0.5F)}; }
    constexpr Point top_left() const { return {left, top}; }

    /// The height of a signal: +1 at the top edge, -1 at the bottom.
    constexpr float y_of_signal(float value) const { return y_at(0.5F - 0.5F * value); }

    /// Edges included.
    constexpr bool contains(Point p) const {
        return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
    }

    constexpr Rect shrunk(float dx, float dy) const {
        return {left + dx, top + dy, right - dx, bottom - dy};
    }
    constexpr Rect shrunk(float by) const { return shrunk(by, by); }
    constexpr Rect grown(float by) const { return shrunk(-by); }
    constexpr Rect moved(float dx, float dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }

    /// A band of this height through the middle.
    constexpr Rect with_height(float band) const { return shrunk(0, (height() - band) / 2); }

    /// The part between two x coordinates, given in either order.
    constexpr Rect between(float x1, float x2) const {
        return {std::min(x1, x2), top, std::max(x1, x2), bottom};
    }

    /// One of `count` equal columns with `gap` between them.
    constexpr Rect column(std::size_t index, std::size_t count, float gap = 0) const {
        const float span = width() + gap;
        return {left + span * ratio(index, count), top, left + span * ratio(index + 1, count) - gap,
                bottom};
    }

    /// The column that `x` falls into, or the nearest.
    std::size_t column_at(float x, std::size_t count, float gap = 0) const {
        std::size_t index = 0;
        while (index + 1 < count && x >= column(index + 1, count, gap).left) ++index;
        return index;
    }

    // Each of these returns a slice from one side, and removes it and a gap from this rectangle.
    constexpr Rect cut_left(float size, float gap = 0) {
        const Rect slice{left, top, left + size, bottom};
        left += size + gap;
        return slice;
    }
    constexpr Rect cut_right(float size, float gap = 0) {
        const Rect slice{right - size, top, right, bottom};
        right -= size + gap;
        return slice;
    }
    constexpr Rect cut_top(float size, float gap = 0) {
        const Rect slice{left, top, right, top + size};
        top += size + gap;
        return slice;
    }
    constexpr Rect cut_bottom(float size, float gap = 0) {
        const Rect slice{left, bottom - size, right, bottom};
        bottom -= size + gap;
        return slice;
    }
};

/// Hands out the places of items that stand side by side.
class Row {
public:
    static constexpr Row from_left(Rect area, float gap = 6) { return {area, gap, false}; }
    static constexpr Row from_right(Rect area, float gap = 6) { return {area, gap, true}; }

    constexpr Rect next(float width) {
        return reversed_ ? rest_.cut_right(width, gap_) : rest_.cut_left(width, gap_);
    }
    constexpr void skip(float space) { next(space - gap_); }
    constexpr Rect rest() const { return rest_; }

private:
    constexpr Row(Rect area, float gap, bool reversed)
        : rest_(area), gap_(gap), reversed_(reversed) {}

    Rect rest_;
    float gap_;
    bool reversed_;
};

using Curve = std::vector<Point>;

/// The points `point_at(t)` for t from 0 to 1 in equal steps.
template <class PointAt>
Curve trace(std::size_t segments, PointAt point_at) {
    Curve curve(segments + 1);
    for (std::size_t i = 0; i <= segments; ++i) curve[i] = point_at(ratio(i, segments));
    return curve;
}

} // namespace tavrin::gui
