#include "gui/toolkit/painter.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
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

bool same(const ImDrawVert& a, const ImDrawVert& b) {
    return a.pos.x == b.pos.x && a.pos.y == b.pos.y && a.uv.x == b.uv.x && a.uv.y == b.uv.y &&
           a.col == b.col;
}

struct Triangle {
    std::array<ImDrawVert, 3> corners;

    bool operator==(const Triangle& other) const {
        return std::ranges::equal(corners, other.corners, same);
    }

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

/// A layer of its own, read back as triangles.
class Layer {
public:
    Layer() {
        list_._ResetForNewFrame();
        list_.Flags |= ImDrawListFlags_AllowVtxOffset; // as in a window, to pass 65536 vertices
    }

    ImDrawList& list() { return list_; }

    std::vector<Triangle> triangles() const {
        std::vector<Triangle> triangles;
        for (const ImDrawCmd& command : list_.CmdBuffer) {
            const auto corner = [&](unsigned element) {
                const ImDrawIdx index = list_.IdxBuffer[static_cast<int>(element)];
                return list_.VtxBuffer[static_cast<int>(command.VtxOffset + index)];
            };
            for (unsigned i = command.IdxOffset; i < command.IdxOffset + command.ElemCount; i += 3)
                triangles.push_back({{corner(i), corner(i + 1), corner(i + 2)}});
        }
        return triangles;
    }

private:
    ImDrawList list_{ImGui::GetDrawListSharedData()};
};

/// A frame of the toolkit, with the editor's fonts at a scale.
class Frame {
public:
    explicit Frame(float scale) : fonts_(*ImGui::GetIO().Fonts, scale) {
        ImGui::GetIO().DisplaySize = {400, 300};
        ImGui::NewFrame();
    }
    ~Frame() { ImGui::EndFrame(); }
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    const Fonts& fonts() const { return fonts_; }

private:
    Fonts fonts_;
};

/// Painting in a toolkit context of its own.
class Painting : public testing::Test {
protected:
    Painting() { ImGui::GetIO().IniFilename = nullptr; }
    ~Painting() override { ImGui::DestroyContext(context_); }

private:
    ImGuiContext* context_ = ImGui::CreateContext();
};

using Strokes = Painting;

std::vector<Triangle> stroke(float scale, std::span<const Point> points, float width) {
    const Frame frame(scale);
    Layer layer;
    MeshMemo memo;
    Painter(layer.list(), frame.fonts(), memo).stroke(points, TEXT, width);
    return layer.triangles();
}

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

/// Shapes that the memo keeps, each alone and all of them together.
void paint_shapes(const Painter& painter) {
    painter.fill({0, 0, 1, 1}, RED); // of only four vertices, so the next can start a new command
    painter.disc({40, 30}, 12.5F, ORANGE);
    painter.ring({40, 30}, 12.5F, TEXT);
    painter.fill({10, 60, 90, 80}, CYAN.at(128), 6);
    painter.box({10, 90, 90, 110}, BODY, OUTLINE, 4, 1.5F);
}

// What the memo copies from the last frame is what drawing it afresh gives, wherever in the layer
// it lands; a painter that draws differently, even only more faintly, draws afresh.
TEST_F(Painting, AShapeFromTheMemoIsTheShapeDrawnAfresh) {
    const Frame frame(1.5F);
    const auto draw = [&](MeshMemo& memo, int vertices_before, float opacity) {
        Layer layer;
        const Painter painter = Painter(layer.list(), frame.fonts(), memo).faded(opacity);
        for (int i = 0; i < vertices_before; i += 4)
            painter.fill({0, 0, 1, 1}, Color::hex(0x101010)); // two triangles, never kept
        painter.memo(paint_shapes);
        memo.end_frame();
        return layer.triangles();
    };
    struct Case {
        int drawn_after, copied_after; ///< So many vertices.
        float opacity;
    };
    // A draw command has at most 65536 vertices: after 65528, all but the first shape go into a
    // new one.
    for (const auto [drawn_after, copied_after, opacity] :
         {Case{0, 12, 1}, Case{12, 0, 1}, Case{0, 65528, 1}, Case{65528, 0, 1}, Case{0, 0, 0.5F}}) {
        MeshMemo memo, fresh;
        draw(memo, drawn_after, 1);
        EXPECT_EQ(draw(memo, copied_after, opacity), draw(fresh, copied_after, opacity))
            << drawn_after << ", " << copied_after << ", " << opacity;
    }
}

// The memo looks for each drawing after the one it found last, and then in the rest.
TEST_F(Painting, ShapesFromTheMemoAreTheirOwnInAnyOrder) {
    const Frame frame(1);
    const auto draw = [&](MeshMemo& memo, std::initializer_list<float> opacities) {
        Layer layer;
        for (const float opacity : opacities)
            Painter(layer.list(), frame.fonts(), memo).faded(opacity).memo(paint_shapes);
        memo.end_frame();
        return layer.triangles();
    };
    MeshMemo memo, fresh;
    draw(memo, {1, 0.2F, 0.6F});
    EXPECT_EQ(draw(memo, {0.6F, 0.4F, 1, 0.2F}), draw(fresh, {0.6F, 0.4F, 1, 0.2F}));
}

} // namespace
} // namespace tavrin::test
