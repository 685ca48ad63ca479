#include "gui/toolkit/painter.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <optional>

namespace tavrin::test {
namespace {

using namespace gui;

struct Place {
    double x, y;
};

Place place_of(const ImDrawVert& vertex) {
    return {static_cast<double>(vertex.pos.x), static_cast<double>(vertex.pos.y)};
}

/// Twice the area, positive if the corners turn clockwise on the screen.
double twice_area(Place a, Place b, Place c) {
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

struct Triangle {
    std::array<ImDrawVert, 3> corners;

    double area() const {
        return twice_area(place_of(corners[0]), place_of(corners[1]), place_of(corners[2])) / 2;
    }

    /// The alpha that the renderer blends with at a point inside, out of 1.
    std::optional<double> alpha_at(Place at) const {
        double alpha = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            const double weight =
                twice_area(at, place_of(corners[(k + 1) % 3]), place_of(corners[(k + 2) % 3])) /
                (2 * area());
            if (weight < 0) return std::nullopt;
            alpha += weight * (corners[k].col >> IM_COL32_A_SHIFT) / 255.0;
        }
        return alpha;
    }
};

/// Strokes drawn into a layer of their own, and read back as triangles.
class Strokes : public testing::Test {
protected:
    std::vector<Triangle> stroke(float scale, std::span<const Point> points, float width) {
        const Fonts fonts(*ImGui::GetIO().Fonts, scale);
        ImDrawList layer(ImGui::GetDrawListSharedData());
        layer._ResetForNewFrame();
        Painter(layer, fonts).stroke(points, TEXT, width);
        std::vector<Triangle> triangles;
        for (int i = 0; i + 2 < layer.IdxBuffer.Size; i += 3)
            triangles.push_back(
                {{layer.VtxBuffer[layer.IdxBuffer[i]], layer.VtxBuffer[layer.IdxBuffer[i + 1]],
                  layer.VtxBuffer[layer.IdxBuffer[i + 2]]}});
        return triangles;
    }

    ~Strokes() override { ImGui::DestroyContext(context_); }

private:
    ImGuiContext* context_ = ImGui::CreateContext();
};

// A line has a solid core of its width less a pixel, and fades out over a pixel on either side.
// However thin, it has no triangle that covers no pixel.
TEST_F(Strokes, FadeOutOverAPixelOnEitherSideOfTheirCore) {
    struct Case {
        float width, scale;
    };
    for (const auto [width, scale] : {Case{1, 1}, Case{0.5F, 1}, Case{1, 2}, Case{3, 1}}) {
        const float y = 20.25F;
        const std::vector<Triangle> triangles =
            stroke(scale, std::array{Point{10, y}, Point{30, y}, Point{50, y}}, width);
        for (const Triangle& triangle : triangles)
            EXPECT_GT(std::abs(triangle.area()), 1e-6) << width << " points at " << scale;

        const double core = std::max(static_cast<double>(width * scale) - 1, 0.0) / 2;
        for (double across = -core - 1.5; across <= core + 1.5; across += 0.125) {
            const Place at{static_cast<double>(25 * scale),
                           static_cast<double>(y * scale) + across};
            std::optional<double> alpha;
            for (const Triangle& triangle : triangles)
                if (!alpha) alpha = triangle.alpha_at(at);
            const double wanted = std::clamp(core + 1 - std::abs(across), 0.0, 1.0);
            EXPECT_NEAR(alpha.value_or(0), wanted, 1e-5)
                << width << " points at " << scale << ", " << across << " pixels across";
        }
    }
}

} // namespace
} // namespace tavrin::test
