#include "gui/toolkit/painter.h"
#include "gui/toolkit/pixels.h"

#include <array>
#include <optional>

// Curves are meshed here because the toolkit mitres every joint, which grows long spikes on a
// noisy trace.

namespace tavrin::gui {
namespace {

/// Joints that turn by more than 60 degrees are bevelled.
constexpr float MIN_MITRE_COSINE = 0.5F;

/// A band of triangles, stretched over successive ribs of `Width` vertices each.
template <std::size_t Width>
class Ribbon {
public:
    Ribbon(ImDrawList& layer, const std::array<ImU32, Width>& colors, std::size_t max_ribs)
        : layer_(layer), colors_(colors), spare_ribs_(static_cast<int>(max_ribs)) {
        layer_.PrimReserve(spare_ribs_ * INDICES, spare_ribs_ * VERTICES);
    }
    ~Ribbon() {
        layer_.PrimUnreserve((spare_ribs_ + (started_ ? 1 : 0)) * INDICES, spare_ribs_ * VERTICES);
    }
    Ribbon(const Ribbon&) = delete;
    Ribbon& operator=(const Ribbon&) = delete;

    /// In pixels.
    void add(const std::array<Point, Width>& rib) {
        const unsigned first = layer_._VtxCurrentIdx;
        for (unsigned at = first; started_ && at + 1 < first + Width; ++at) {
            const unsigned behind = at - VERTICES;
            for (const unsigned index : {behind, behind + 1, at, behind + 1, at + 1, at})
                layer_.PrimWriteIdx(static_cast<ImDrawIdx>(index));
        }
        for (std::size_t i = 0; i < Width; ++i)
            layer_.PrimWriteVtx({rib[i].x, rib[i].y}, layer_._Data->TexUvWhitePixel, colors_[i]);
        started_ = true;
        --spare_ribs_;
    }

private:
    static constexpr int VERTICES = Width;
    static constexpr int INDICES = 6 * (Width - 1);

    ImDrawList& layer_;
    std::array<ImU32, Width> colors_;
    int spare_ribs_;
    bool started_ = false;
};

bool is_finite(Point point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

/// Calls `rib(point, normal)` once or twice for each point, at right angles to the line.
template <class Rib>
void for_each_rib(std::span<const Point> points, Rib rib) {
    std::optional<Point> joint;
    std::optional<Point> incoming;
    for (const Point point : points) {
        if (!is_finite(point)) continue;
        if (!joint) joint = point;
        const Point step = point - *joint;
        const float length = step.length();
        if (length < 0.001F) continue;

        const Point outgoing = Point{step.y, -step.x} * (1 / length);
        const Point before = incoming.value_or(outgoing);
        const float cosine = before.x * outgoing.x + before.y * outgoing.y;
        if (cosine >= MIN_MITRE_COSINE) {
            rib(*joint, (before + outgoing) * (1 / (1 + cosine)));
        } else {
            rib(*joint, before);
            rib(*joint, outgoing);
        }
        joint = point;
        incoming = outgoing;
    }
    if (incoming) rib(*joint, *incoming);
}

} // namespace

void Painter::stroke(std::span<const Point> points, Color color, float width) const {
    if (points.size() < 2) return;
    // A solid core, and one pixel on either side over which it fades out.
    const float core = std::max(width * scale() - 1, 0.0F) / 2;
    const float fringe = core + 1;
    const ImU32 solid = ink(color);
    const ImU32 clear = ink(color.at(0));
    Ribbon<4> ribbon(*layer_, {clear, solid, solid, clear}, 2 * points.size());
    for_each_rib(points, [&](Point point, Point normal) {
        const Point at = point * scale();
        ribbon.add(
            {at + normal * fringe, at + normal * core, at - normal * core, at - normal * fringe});
    });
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
    if (points.size() < 2) return;
    Ribbon<2> ribbon(*layer_, {ink(color), ink(color.at(0))}, points.size());
    for (const Point point : points)
        if (is_finite(point)) ribbon.add({point * scale(), Point{point.x, baseline} * scale()});
}

} // namespace tavrin::gui
