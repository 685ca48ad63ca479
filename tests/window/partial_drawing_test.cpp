#include "hand_made_frame.h"
#include "support/virtual_screen.h"
#include "window/child_window.h"
#include "window/drawing/soft_renderer.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <array>
#include <cmath>
#include <utility>

// Last, because Xlib's macros take names that GoogleTest uses.
#include "window/drawing/gl_renderer.h"
#include "window/x11/gl_context.h"

namespace tavrin::window {
namespace {

using test::Coordinates;
using test::give;
using test::pixels_of;
using test::VirtualScreen;

constexpr PixelSize SIZE{400, 300};
constexpr int FRAMES = 48;

/// Frames that change a little at a time, as an editor's do: a trace that moves every frame, a
/// translucent disc that wanders over text and under a clipped bar, a number in a clipped field
/// that changes now and then, a shape that goes away, and some frames just like the one before.
/// Things change at the edges too: a light in the first tile, a meter in the last column that
/// reaches the bottom right corner, a bar along the bottom. So many vertices come first, and
/// change now and then, that 16-bit indices alone cannot reach them and the rest.
void build_frame(int number, float width, float height) {
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    const ImU32 corner = number / 4 % 2 == 0 ? IM_COL32_WHITE : IM_COL32(163, 230, 53, 255);
    for (int i = 0; i < 17000; ++i) list.AddRectFilled({0, 0}, {1, 1}, corner);
    list.AddRectFilled({0, 0}, {width, height}, IM_COL32(24, 26, 31, 255));
    list.AddRectFilled({12, 12}, {388, 120}, IM_COL32(40, 44, 52, 255), 8);
    list.AddText({20, 20}, IM_COL32(212, 216, 224, 255), "CUTOFF  RESONANCE  DRIVE");

    const int moving = number - number % 3; // so that some frames repeat the one before
    std::vector<ImVec2> trace;
    for (int x = 20; x <= 380; x += 4) {
        const float phase = 0.13F * static_cast<float>(moving) + 0.05F * static_cast<float>(x);
        trace.push_back({static_cast<float>(x), 80 + 25 * std::sin(phase)});
    }
    list.AddPolyline(trace.data(), static_cast<int>(trace.size()), IM_COL32(52, 211, 153, 255), 0,
                     1.5F);

    const float angle = 0.21F * static_cast<float>(moving);
    list.AddCircleFilled({200 + 120 * std::cos(angle), 180 + 60 * std::sin(angle)}, 23.7F,
                         IM_COL32(255, 159, 67, 140));
    list.AddText({40, 170}, IM_COL32(212, 216, 224, 255), "Trance Supersaw");
    list.PushClipRect({150.5F, 150.75F}, {330.25F, 230.5F});
    list.AddRectFilled({100, 190}, {360, 210}, IM_COL32(96, 165, 250, 120), 4);
    list.PopClipRect();

    // Hard edges through pixel centres, translucent so that a pixel covered twice would show.
    const ImDrawListFlags flags = std::exchange(list.Flags, ImDrawListFlags_None);
    list.AddRectFilled({330.5F, 130.5F}, {350.5F, 150.5F}, IM_COL32(250, 250, 250, 100));
    list.AddQuadFilled({360.5F, 130.5F}, {380.5F, 140.5F}, {370.5F, 160.5F}, {355.5F, 150.5F},
                       IM_COL32(250, 250, 250, 100));
    list.Flags = flags;

    const std::string value = std::to_string(1000 + 37 * (number / 7)) + " Hz";
    list.PushClipRect({290, 255}, {380, 280});
    list.AddText({300, 260}, IM_COL32(254, 202, 87, 255), value.c_str());
    list.PopClipRect();
    if (number < FRAMES / 2)
        list.AddTriangleFilled({20, 290}, {60, 250}, {90, 295}, IM_COL32(244, 114, 182, 200));

    const float step = static_cast<float>(moving % 7);
    list.AddCircleFilled({8, 8}, 3 + step / 2, IM_COL32(250, 80, 80, 255));
    list.PushClipRect({384, 40}, {width, height});
    list.AddRectFilled({392, height - 40 - 30 * step}, {width, height},
                       IM_COL32(52, 211, 153, 200));
    list.PopClipRect();
    list.AddRectFilled({100, height - 6}, {160 + 25 * step, height}, IM_COL32(96, 165, 250, 255));
}

/// In pixels, as the editor's frames are; in points of two pixels; and placed elsewhere on a
/// screen, as a toolkit that has windows of its own places them. The field of the clipped value,
/// the one change in frame 7, lies outside itself in the frame's own coordinates in the last two.
const std::array<Coordinates, 3> COORDINATES{{
    {"in pixels", {0, 0}, 1},
    {"at a scale of 2", {0, 0}, 2},
    {"at a corner of (640, 360)", {640, 360}, 1},
}};

/// A window of its own, drawn by a toolkit context of its own.
class Painter {
public:
    explicit Painter(ChildWindow& window) : window_(window) {
        ImGui::SetCurrentContext(toolkit_);
        ImGui::GetIO().IniFilename = nullptr;
        ImGui::GetIO().BackendFlags = ImGuiBackendFlags_RendererHasVtxOffset;
        window.load_fonts(*ImGui::GetIO().Fonts);
    }
    ~Painter() { ImGui::DestroyContext(toolkit_); }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Builds a frame and draws it.
    void draw(int number, const Coordinates& coordinates = COORDINATES[0]) {
        const FrameInput input = settle();
        ImGui::SetCurrentContext(toolkit_);
        ImGui::GetIO().DisplaySize = {input.width, input.height};
        ImGui::NewFrame();
        build_frame(number, input.width, input.height);
        ImGui::Render();
        give(*ImGui::GetDrawData(), coordinates);
        draw_again();
    }

    /// The frame last built, once more.
    void draw_again() {
        settle();
        ImGui::SetCurrentContext(toolkit_);
        window_.draw(*ImGui::GetDrawData());
        settle();
    }

private:
    /// The window reads what the server has told it, and the server has done what it was asked.
    FrameInput settle() { return window_.take_input(1).value(); }

    ChildWindow& window_;
    ImGuiContext* toolkit_ = ImGui::CreateContext();
};

/// Where two pictures differ, for a message.
std::string difference(const std::vector<std::uint32_t>& got,
                       const std::vector<std::uint32_t>& wanted) {
    std::size_t count = 0;
    std::size_t first = 0;
    for (std::size_t i = got.size(); i-- > 0;) {
        if (got[i] != wanted[i]) ++count, first = i;
    }
    const auto width = static_cast<std::size_t>(SIZE.width);
    return std::to_string(count) + " pixels differ, the first at (" +
           std::to_string(first % width) + ", " + std::to_string(first / width) + ")";
}

/// That the pictures are the frames', and not one and the same throughout.
void expect_drawn(const std::vector<std::uint32_t>& picture, int number,
                  std::vector<std::uint32_t>& first) {
    constexpr std::size_t BACKGROUND_ONLY = 150 * SIZE.width + 5;
    EXPECT_EQ(picture.at(BACKGROUND_ONLY), 0x181A1FU);
    if (number == 0) first = picture;
    if (number == FRAMES - 1) {
        EXPECT_NE(picture, first);
    }
}

class PartialDrawing : public testing::TestWithParam<Rendering> {
protected:
    VirtualScreen screen;
    test::WindowId frame = screen.open_frame(SIZE.width, SIZE.height);
    std::unique_ptr<ChildWindow> window = open_child_window(frame, SIZE, GetParam()).value();
    test::WindowId child = screen.child_of(frame);
    Painter painter{*window};
};

INSTANTIATE_TEST_SUITE_P(Window, PartialDrawing,
                         testing::Values(Rendering::OpenGl, Rendering::Processor));

// The window hears of a lost picture, and draws all of it again: that is the picture to match.
// (Drawing on the processor, it shows the picture that it keeps: see the renderer's own test.)
// A frame that is not in pixels is drawn whole wherever it changed, which is found from where its
// triangles fall on the pixels.
TEST_P(PartialDrawing, GivesThePictureThatDrawingAllOfEachFrameGives) {
    for (const Coordinates& coordinates : COORDINATES) {
        std::vector<std::uint32_t> first;
        for (int number = 0; number < FRAMES; ++number) {
            painter.draw(number, coordinates);
            const std::vector<std::uint32_t> drawn_in_part = screen.picture_of(child);
            screen.clear(child, true);
            painter.draw_again();
            const std::vector<std::uint32_t> drawn_whole = screen.picture_of(child);
            ASSERT_EQ(drawn_in_part, drawn_whole) << coordinates.name << ", frame " << number
                                                  << ": " << difference(drawn_in_part, drawn_whole);
            expect_drawn(drawn_whole, number, first);
        }
    }
}

/// Frames built in a toolkit context of their own.
class Frames {
public:
    Frames() {
        ImGui::SetCurrentContext(toolkit_);
        ImGui::GetIO().IniFilename = nullptr;
        ImGui::GetIO().BackendFlags = ImGuiBackendFlags_RendererHasVtxOffset;
        ImGui::GetIO().Fonts->Build();
    }
    ~Frames() { ImGui::DestroyContext(toolkit_); }
    Frames(const Frames&) = delete;
    Frames& operator=(const Frames&) = delete;

    ImFontAtlas& fonts() {
        ImGui::SetCurrentContext(toolkit_);
        return *ImGui::GetIO().Fonts;
    }

    ImDrawData& build(int number, const Coordinates& coordinates = COORDINATES[0]) {
        ImGui::SetCurrentContext(toolkit_);
        ImGui::GetIO().DisplaySize = {static_cast<float>(SIZE.width),
                                      static_cast<float>(SIZE.height)};
        ImGui::NewFrame();
        build_frame(number, ImGui::GetIO().DisplaySize.x, ImGui::GetIO().DisplaySize.y);
        ImGui::Render();
        give(*ImGui::GetDrawData(), coordinates);
        return *ImGui::GetDrawData();
    }

private:
    ImGuiContext* toolkit_ = ImGui::CreateContext();
};

// Where the driver cannot show parts of a window, the picture is kept in a canvas of its own and
// shown whole. The same renderer draws straight into a window here, as the editor's does.
TEST(PartialDrawingInACanvas, GivesThePictureThatDrawingAllOfEachFrameGives) {
    VirtualScreen screen;
    const test::WindowId window = screen.open_frame(SIZE.width, SIZE.height);
    const x11::GlContext gl(screen.display(), window, x11::choose_pixel_format(screen.display()));
    const auto current = gl.enter();
    ASSERT_TRUE(current);
    const auto renderer =
        GlRenderer::create(x11::GlContext::GLSL_VERSION, GlRenderer::Target::Canvas);
    ASSERT_TRUE(renderer);
    Frames frames;
    renderer->load_fonts(frames.fonts());
    const PixelArea whole{0, 0, SIZE.width, SIZE.height};
    const auto show = [&](ImDrawData& frame) {
        if (!renderer->draw(frame).empty()) {
            renderer->show(std::span(&whole, 1));
            gl.swap_buffers();
        }
        glFinish();
        return screen.picture_of(window);
    };

    std::vector<std::uint32_t> first;
    for (int number = 0; number < FRAMES; ++number) {
        ImDrawData& frame = frames.build(number);
        const std::vector<std::uint32_t> drawn_in_part = show(frame);
        renderer->redraw_all();
        const std::vector<std::uint32_t> drawn_whole = show(frame);
        ASSERT_EQ(drawn_in_part, drawn_whole)
            << "frame " << number << ": " << difference(drawn_in_part, drawn_whole);
        expect_drawn(drawn_whole, number, first);
    }
}

TEST_P(PartialDrawing, DrawsNothingForTheSamePictureUntilItIsLost) {
    painter.draw(0);
    const std::uint32_t background = screen.colour_at(child, 5, 295);
    ASSERT_NE(background, 0U);

    screen.clear(child, false); // which a window cannot tell from its own picture
    painter.draw(1);
    EXPECT_EQ(screen.colour_at(child, 5, 295), 0U) << "the frame is the same, so nothing is shown";
    painter.draw(3);
    EXPECT_EQ(screen.colour_at(child, 5, 295), 0U) << "nor where a new frame is the same";

    screen.clear(child, true);
    painter.draw(4);
    EXPECT_EQ(screen.colour_at(child, 5, 295), background) << "the same frame after an exposure";
}

TEST_P(PartialDrawing, DrawsAllOfTheFirstFrameAtANewSizeAndAfterNewFonts) {
    painter.draw(0);
    window->resize({300, 200});
    painter.draw(0);
    const std::vector<std::uint32_t> small = screen.picture_of(child);
    ASSERT_EQ(small.size(), 300U * 200U);
    screen.clear(child, true);
    painter.draw_again();
    EXPECT_EQ(screen.picture_of(child), small);

    Painter with_new_fonts(*window); // whose texture replaces the other's, with the same name
    screen.clear(child, false);
    with_new_fonts.draw(0);
    EXPECT_EQ(screen.picture_of(child), small);
}

TEST(PartialDrawingOnTheProcessor, GivesThePictureThatDrawingAllOfEachFrameGives) {
    Frames frames;
    SoftRenderer in_parts, whole;
    in_parts.load_fonts(frames.fonts());
    whole.load_fonts(frames.fonts());
    for (const Coordinates& coordinates : COORDINATES) {
        std::vector<std::uint32_t> first;
        for (int number = 0; number < FRAMES; ++number) {
            const ImDrawData& frame = frames.build(number, coordinates);
            in_parts.draw(frame);
            whole.redraw_all();
            ASSERT_EQ(whole.draw(frame).size(), 1U);
            const std::vector<std::uint32_t> drawn_in_part = pixels_of(in_parts.picture());
            const std::vector<std::uint32_t> drawn_whole = pixels_of(whole.picture());
            ASSERT_EQ(drawn_in_part, drawn_whole) << coordinates.name << ", frame " << number
                                                  << ": " << difference(drawn_in_part, drawn_whole);
            expect_drawn(drawn_whole, number, first);
        }
    }
}

/// The most by which a channel of any pixel differs.
int largest_difference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    int largest = 0;
    for (std::size_t k = 0; k < a.size() && k < b.size(); ++k) {
        for (const int shift : {0, 8, 16}) {
            const auto channel = [shift](std::uint32_t pixel) {
                return static_cast<int>(pixel >> shift & 0xFFU);
            };
            largest = std::max(largest, std::abs(channel(a[k]) - channel(b[k])));
        }
    }
    return largest;
}

// Edges, text and translucency, every pixel: only the rounding of blends may differ, by a step
// for each (and a trace crosses itself here and there).
TEST(DrawingOnTheProcessor, GivesThePictureThatOpenGlGives) {
    constexpr int ROUNDING = 2;
    VirtualScreen screen;
    const test::WindowId frame = screen.open_frame(SIZE.width, SIZE.height);
    const auto window = open_child_window(frame, SIZE, Rendering::OpenGl).value();
    Painter painter(*window);
    Frames frames;
    SoftRenderer renderer;
    renderer.load_fonts(frames.fonts());
    for (int number = 0; number < FRAMES; number += 5) {
        painter.draw(number);
        const std::vector<std::uint32_t> by_card = screen.picture_of(screen.child_of(frame));
        renderer.draw(frames.build(number));
        const std::vector<std::uint32_t> by_processor = pixels_of(renderer.picture());
        ASSERT_EQ(by_processor.size(), by_card.size());
        EXPECT_LE(largest_difference(by_processor, by_card), ROUNDING) << "frame " << number;
    }
}

} // namespace
} // namespace tavrin::window
