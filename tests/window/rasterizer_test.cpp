#include "window/drawing/rasterizer.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <limits>
#include <vector>

namespace tavrin::window {
namespace {

constexpr int SIZE = 16;
constexpr std::uint32_t BACKGROUND = 0x204060;

/// A frame of one list, in pixels, whose commands are given by hand.
class HandMadeFrame {
public:
    HandMadeFrame() {
        frame_.Valid = true;
        frame_.CmdLists = &list_pointer_;
        frame_.CmdListsCount = 1;
        frame_.DisplaySize = {SIZE, SIZE};
        frame_.FramebufferScale = {1, 1};
    }

    /// A triangle of one colour, with the white texture coordinate that an empty atlas stands for.
    void add(ImVec2 a, ImVec2 b, ImVec2 c, ImU32 colour, ImVec4 clip = {0, 0, SIZE, SIZE}) {
        const auto first = static_cast<ImDrawIdx>(list_.VtxBuffer.Size);
        for (const ImVec2 place : {a, b, c}) list_.VtxBuffer.push_back({place, {0, 0}, colour});
        for (int k = 0; k < 3; ++k) list_.IdxBuffer.push_back(static_cast<ImDrawIdx>(first + k));
        command(clip, 3).IdxOffset = static_cast<unsigned>(list_.IdxBuffer.Size - 3);
    }

    ImDrawCmd& command(ImVec4 clip, unsigned indices) {
        ImDrawCmd command;
        command.ClipRect = clip;
        command.ElemCount = indices;
        list_.CmdBuffer.push_back(command);
        return list_.CmdBuffer.back();
    }

    ImDrawList& list() { return list_; }
    const ImDrawData& frame() const { return frame_; }

private:
    ImDrawList list_{nullptr};
    ImDrawList* list_pointer_ = &list_;
    ImDrawData frame_;
};

struct Picture {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(SIZE * SIZE, BACKGROUND);
    PixelImage image{pixels.data(), SIZE, SIZE, SIZE};

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * SIZE + x)]; }
};

/// Of under × (255 − alpha) + over × alpha, to the nearest step.
std::uint32_t blended(std::uint32_t under, std::uint32_t over, unsigned alpha) {
    std::uint32_t pixel = 0;
    for (const int shift : {0, 8, 16}) {
        const double mix = ((under >> shift & 0xFFU) * (255.0 - alpha) +
                            (over >> shift & 0xFFU) * static_cast<double>(alpha)) /
                           255;
        pixel |= static_cast<std::uint32_t>(std::lround(mix)) << shift;
    }
    return pixel;
}

// Two triangles that share a diagonal fill a square within the scissor, each pixel once.
TEST(Rasterizer, FillsWithinTheClipEachPixelOnceAndBlendsByAlpha) {
    HandMadeFrame made;
    const ImU32 colour = IM_COL32(0xF0, 0x80, 0x10, 100);
    const ImVec4 clip{2, 3, 12, 14};
    made.add({-20, -20}, {40, -20}, {40, 40}, colour, clip);
    made.add({-20, -20}, {40, 40}, {-20, 40}, colour, clip);
    Picture picture;
    Rasterizer().draw(made.frame(), picture.image);

    const std::uint32_t inside = blended(BACKGROUND, 0xF08010, 100);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const bool clipped = x >= 2 && x < 12 && y >= 3 && y < 14;
            ASSERT_EQ(picture.at(x, y), clipped ? inside : BACKGROUND) << x << ", " << y;
        }
    }
}

// What cannot be placed is passed over, and the rest of the frame is still drawn. Each of these
// would cover the corner that stays as it was. (What cannot be read at all never comes this far:
// see the check at the door.)
TEST(Rasterizer, PassesOverTrianglesThatCannotBeDrawn) {
    constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
    constexpr float FAR = 1e9F;
    HandMadeFrame made;
    made.add({0, 0}, {FAR, 0}, {0, FAR}, IM_COL32_WHITE);
    made.add({0, 0}, {40, NOT_A_NUMBER}, {0, 40}, IM_COL32_WHITE);
    made.add({0, 0}, {8, 0}, {0, 8}, IM_COL32_WHITE);

    Picture picture;
    Rasterizer().draw(made.frame(), picture.image);
    EXPECT_EQ(picture.at(1, 1), 0xFFFFFFU);
    EXPECT_EQ(picture.at(12, 12), BACKGROUND);
}

} // namespace
} // namespace tavrin::window
