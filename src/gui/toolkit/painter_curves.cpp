#include "gui/toolkit/painter.h"
#include "gui/toolkit/pixels.h"

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <array>

// Curves are meshed here because the toolkit mitres every joint, which grows long spikes on a
// noisy trace.

namespace tavrin::gui {
namespace {

/// Joints that turn by more than 60 degrees are bevelled.
constexpr float MIN_MITRE_COSINE = 0.5F;

/// Where the band of triangles of a stroke crosses it: a point of the line and a normal to it,
/// which is longer at a mitred joint. In pixels.
struct Rib {
    Point at;
    Point normal;
};

/// Room for the ribs of most strokes without an allocation: a frame draws thousands.
using Ribs = boost::container::small_vector<Rib, 512>;

/// Writes a band of triangles over `count` successive ribs of `Width` vertices each, `rib_at(i)`
/// giving the positions of the i-th in pixels. It writes straight into the layer's buffers, with
/// their pointers held here until it is done.
template <std::size_t Width, class RibAt>
void weave(ImDrawList& layer, const std::array<ImU32, Width>& colors, std::size_t count,
           RibAt rib_at) {
    if (count < 2) return;
    constexpr auto VERTICES = static_cast<unsigned>(Width); // of a rib
    constexpr unsigned QUADS = VERTICES - 1;                // between two ribs
    const auto ribs = static_cast<int>(count);
    layer.PrimReserve((ribs - 1) * 6 * static_cast<int>(QUADS), ribs * static_cast<int>(VERTICES));
    ImDrawVert* vertex = layer._VtxWritePtr;
    ImDrawIdx* index = layer._IdxWritePtr;
    const ImVec2 white = layer._Data->TexUvWhitePixel;
    unsigned next = layer._VtxCurrentIdx;

    for (std::size_t i = 0; i < count; ++i, next += VERTICES) {
        const std::array<Point, Width> rib = rib_at(i);
#pragma GCC unroll 4
        for (std::size_t k = 0; k < Width; ++k)
            *vertex++ = {{rib[k].x, rib[k].y}, white, colors[k]};
        if (i == 0) continue;
#pragma GCC unroll 4
        for (unsigned at = next; at < next + QUADS; ++at, index += 6) {
            const unsigned behind = at - VERTICES;
            index[0] = static_cast<ImDrawIdx>(behind);
            index[1] = static_cast<ImDrawIdx>(behind + 1);
            index[2] = static_cast<ImDrawIdx>(at);
            index[3] = static_cast<ImDrawIdx>(behind + 1);
            index[4] = static_cast<ImDrawIdx>(at + 1);
            index[5] = static_cast<ImDrawIdx>(at);
        }
    }
    layer._VtxWritePtr = vertex;
    layer._IdxWritePtr = index;
    layer._VtxCurrentIdx = next;
}

bool is_finite(Point point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// One or two ribs for each point, at right angles to the line: the line turns at a mitre, or at a
/// bevel where it turns sharply. Points that are not finite, or too close to the last, are left
/// out.
void find_ribs(std::span<const Point> points, float scale, Ribs& ribs) {
    ribs.resize(2 * points.size(), boost::container::default_init);
    Rib* const first = ribs.data();
    Rib* rib = first;
    auto point = std::find_if(points.begin(), points.end(), is_finite);
    if (point == points.end()) return ribs.clear();
    Point joint = *point;
    Point incoming;
    while (++point != points.end()) {
        if (!is_finite(*point)) continue;
        const Point step = *point - joint;
        const float length = step.length();
        if (length < 0.001F) continue;

        const Point outgoing = Point{step.y, -step.x} * (1 / length);
        const Point before = rib == first ? outgoing : incoming;
        const float cosine = before.x * outgoing.x + before.y * outgoing.y;
        if (cosine >= MIN_MITRE_COSINE) {
            *rib++ = {joint * scale, (before + outgoing) * (1 / (1 + cosine))};
        } else {
            *rib++ = {joint * scale, before};
            *rib++ = {joint * scale, outgoing};
        }
        joint = *point;
        incoming = outgoing;
    }
    if (rib != first) *rib++ = {joint * scale, incoming};
    ribs.resize(static_cast<std::size_t>(rib - first));
}

/// A solid core, and one pixel on either side over which it fades out. A line no wider than that
/// pixel has a core of no width, whose two triangles for each segment would have no area and cover
/// no pixel: its ribs are three vertices, the middle one where the core's two would be.
void weave_stroke(ImDrawList& layer, const Ribs& ribs, float pixel_width, ImU32 solid,
                  ImU32 clear) {
    const float core = std::max(pixel_width - 1, 0.0F) / 2;
    const float fringe = core + 1;
    if (core == 0) {
        weave<3>(layer, {clear, solid, clear}, ribs.size(), [&](std::size_t i) {
            const auto [at, normal] = ribs[i];
            return std::array{at + normal * fringe, at, at - normal * fringe};
        });
        return;
    }
    weave<4>(layer, {clear, solid, solid, clear}, ribs.size(), [&](std::size_t i) {
        const auto [at, normal] = ribs[i];
        return std::array{at + normal * fringe, at + normal * core, at - normal * core,
                          at - normal * fringe};
    });
}

} // namespace

void Painter::stroke(std::span<const Point> points, Color color, float width) const {
    stroke(points, {Pen{color, width}});
}

void Painter::stroke(std::span<const Point> points, std::initializer_list<Pen> pens) const {
    if (points.size() < 2) return;
    Ribs ribs;
    find_ribs(points, scale(), ribs);
    for (const Pen& pen : pens)
        weave_stroke(*layer_, ribs, pen.width * scale(), ink(pen.color), ink(pen.color.at(0)));
}

void Painter::line(Point from, Point to, Color color, float width) const {
    stroke(std::array{from, to}, color, width);
}

void Painter::dashes(std::span<const Point> points, Color color, float dash, float gap) const {
    const float period = dash + gap;
    float into_period = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point step = points[i] - points[i - 1];
        const float length = step.length();
        if (!std::isfinite(length) || length == 0) continue;
        const auto along = [&](float way) {
            return points[i - 1] + step * (std::clamp(way, 0.0F, length) / length);
        };
        const int periods = saturate<int>(std::ceil((into_period + length) / period));
        for (int k = 0; k < periods; ++k) {
            const float start = static_cast<float>(k) * period - into_period;
            if (start + dash > 0) line(along(start), along(start + dash), color, 1);
        }
        into_period = std::fmod(into_period + length, period);
    }
}

void Painter::gradient(std::span<const Point> points, float baseline, Color color) const {
    Curve finite(points.size());
    finite.erase(std::copy_if(points.begin(), points.end(), finite.begin(), is_finite),
                 finite.end());
    weave<2>(*layer_, {ink(color), ink(color.at(0))}, finite.size(), [&](std::size_t i) {
        return std::array{finite[i] * scale(), Point{finite[i].x, baseline} * scale()};
    });
}

} // namespace tavrin::gui
