#include "window/drawing/tile_fingerprint.h"

#include "hand_made_frame.h"
#include "window/drawing/partial_frame.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <span>

namespace tavrin::window {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

constexpr int TILE = TileGrid::TILE_PIXELS;
using Frame = test::HandMadeFrame;

/// The marked tiles, as (column, row).
std::vector<std::pair<int, int>> marked(const TileGrid& grid) {
    std::vector<std::pair<int, int>> tiles;
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column)
            if (grid.marked[grid.index(column, row)]) tiles.emplace_back(column, row);
    return tiles;
}

std::vector<std::pair<int, int>> tiles_in(int left, int top, int right, int bottom) {
    std::vector<std::pair<int, int>> tiles;
    for (int row = top; row < bottom; ++row)
        for (int column = left; column < right; ++column) tiles.emplace_back(column, row);
    return tiles;
}

TEST(TileFingerprint, MarksWhereTheTrianglesOfAPixelChangedAndNowhereElse) {
    TileFingerprint fingerprint;
    const auto compare = [&](const Frame& frame) {
        return marked(fingerprint.compare(frame.data()));
    };
    const auto background = [](Frame& frame) -> Frame& {
        return frame.rect({0, 0}, {200, 100}, 0xFF202020);
    };

    Frame first(200, 100);
    background(first).rect({40, 40}, {50, 50});
    EXPECT_EQ(fingerprint.compare(first.data()).marked_count(), 7U * 4U) << "all, at first";
    EXPECT_THAT(compare(first), ElementsAre()) << "the same picture";

    Frame moved(200, 100);
    background(moved).rect({100.5F, 40}, {110, 50});
    // The square left tile (1, 1), and its new place with a pixel's margin is all in (3, 1).
    EXPECT_THAT(compare(moved), ElementsAre(std::pair{1, 1}, std::pair{3, 1}));

    Frame recoloured(200, 100);
    background(recoloured).rect({100.5F, 40}, {110, 50}, 0xFF0000FF);
    EXPECT_THAT(compare(recoloured), ElementsAre(std::pair{3, 1}));

    Frame clipped(200, 100);
    background(clipped).rect({100.5F, 40}, {110, 50}, 0xFF0000FF, {0, 0, 105, 100});
    EXPECT_THAT(compare(clipped), ElementsAre(std::pair{3, 1})) << "a smaller clip rectangle";

    Frame textured(200, 100);
    background(textured).rect({100.5F, 40}, {110, 50}, 0xFF0000FF, {0, 0, 105, 100},
                              reinterpret_cast<ImTextureID>(1));
    EXPECT_THAT(compare(textured), ElementsAre(std::pair{3, 1})) << "another texture";

    Frame reordered(200, 100);
    reordered.rect({100.5F, 40}, {110, 50}, 0xFF0000FF, {0, 0, 105, 100},
                   reinterpret_cast<ImTextureID>(1));
    background(reordered);
    EXPECT_THAT(compare(reordered), ElementsAre(std::pair{3, 1})) << "drawn under the background";

    Frame larger(232, 100);
    background(larger);
    EXPECT_EQ(fingerprint.compare(larger.data()).marked_count(), 8U * 4U) << "all, at a new size";

    fingerprint.forget();
    EXPECT_EQ(fingerprint.compare(larger.data()).marked_count(), 8U * 4U) << "all, when told";
}

// Tiles are of pixels, and a triangle marks those under the pixels where it falls, whatever the
// coordinates of its frame. The same triangles at another corner fall elsewhere.
TEST(TileFingerprint, MarksTheTilesUnderWhereATriangleFallsInAFrameThatIsNotInPixels) {
    const auto square = [](ImU32 colour) {
        auto frame = std::make_unique<Frame>(200, 100);
        frame->rect({0, 0}, {200, 100}, 0xFF202020).rect({100.5F, 40}, {110, 50}, colour);
        return frame;
    };
    for (const test::Coordinates& coordinates : std::initializer_list<test::Coordinates>{
             {"at a scale of 2", {0, 0}, 2},
             {"at a scale of a half", {0, 0}, 0.5F},
             {"at a corner of (300, -200)", {300, -200}, 1},
         }) {
        TileFingerprint fingerprint;
        const auto compare = [&](ImU32 colour, float moved_by) {
            const auto frame = square(colour);
            give(frame->data(), coordinates);
            frame->data().DisplayPos.x += moved_by;
            return marked(fingerprint.compare(frame->data()));
        };
        compare(0xFFFFFFFF, 0);
        EXPECT_THAT(compare(0xFF0000FF, 0), ElementsAre(std::pair{3, 1})) << coordinates.name;
        EXPECT_EQ(compare(0xFF0000FF, 10).size(), 7U * 4U) << "moved, " << coordinates.name;
    }
}

// Blocks of triangles that are as they were are taken as a whole, but a block must not be taken
// for where it sits in the frame: everything after a text that grew would count as changed.
TEST(TileFingerprint, MarksLittleMoreThanATriangleThatCameBeforeAllOthers) {
    const auto dots = [](Frame& frame) {
        std::minstd_rand random(7);
        for (int i = 0; i < 20000; ++i) {
            const auto x = static_cast<float>(random() % 640);
            const auto y = static_cast<float>(random() % 320);
            frame.rect({x, y}, {x + 1, y + 1});
        }
    };
    TileFingerprint fingerprint;
    Frame before(640, 320);
    dots(before);
    fingerprint.compare(before.data());
    Frame after(640, 320);
    after.rect({300, 150}, {301, 151});
    dots(after);
    const std::size_t marked = fingerprint.compare(after.data()).marked_count();
    EXPECT_GE(marked, 1U);
    EXPECT_LE(marked, 4U) << "of 200 tiles";
}

// A block is taken as it was only when each of its bytes is, wherever it falls in the hash: so
// many triangles that some are left over after whole vectors of them. Each rectangle's second
// triangle starts from its third corner, so that its last index is not all that reaches a vertex:
// a change to it then leaves the block's range of vertices as it was.
TEST(TileFingerprint, MarksAChangeOfAnyOneVertexOrIndexOfALongBlock) {
    constexpr int RECTS = 101;
    const auto row = [](Frame& frame) {
        for (int i = 0; i < RECTS; ++i) {
            frame.rect({6.0F * static_cast<float>(i), 8}, {6.0F * static_cast<float>(i) + 4, 12});
            ImDrawIdx* const second = &frame.index(6 * i + 3);
            std::rotate(second, second + 1, second + 3);
        }
    };
    Frame before(640, 32);
    row(before);
    const auto marks = [&](const auto& change) {
        TileFingerprint fingerprint;
        fingerprint.compare(before.data());
        Frame after(640, 32);
        row(after);
        change(after);
        return fingerprint.compare(after.data()).marked_count();
    };
    for (int vertex = 0; vertex < 4 * RECTS; ++vertex)
        EXPECT_GE(marks([&](Frame& frame) { frame.vertex(vertex).col ^= 1; }), 1U) << vertex;
    for (int index = 0; index < 6 * RECTS; ++index) {
        // Another corner of the same rectangle.
        EXPECT_GE(marks([&](Frame& frame) { frame.index(index) ^= 1; }), 1U) << index;
        if (index % 3 == 2) continue;
        EXPECT_GE(
            marks([&](Frame& frame) { std::swap(frame.index(index), frame.index(index + 1)); }), 1U)
            << "another order of corners, at " << index;
    }
}

// A block as the one that came next in the last frame is taken without looking for its end,
// which must then be where the triangles alone would put it: here a command grows past a block
// that ended with it, and shrinks into one, and another command follows.
TEST(TileFingerprint, CutsAFrameIntoTheSameBlocksWhicheverFramesCameBefore) {
    const auto draw = [](Frame& frame, int dots) {
        std::minstd_rand random(7);
        for (int i = 0; i < dots; ++i) {
            const auto x = static_cast<float>(random() % 640);
            const auto y = static_cast<float>(random() % 320);
            frame.rect({x, y}, {x + 1, y + 1});
        }
        for (int i = 0; i < 200; ++i)
            frame.rect({static_cast<float>(i), 0}, {static_cast<float>(i) + 1, 1}, 0xFFFFFFFF,
                       {0, 0, 320, 320});
    };
    const auto cuts = [](const TileFingerprint& fingerprint) {
        std::vector<std::pair<unsigned, unsigned>> blocks;
        for (const TileFingerprint::Block& block : fingerprint.blocks())
            blocks.emplace_back(block.first_index, block.indices);
        return blocks;
    };
    TileFingerprint after_others;
    for (const int dots : {3000, 3500, 3500, 2000}) {
        Frame frame(640, 320);
        draw(frame, dots);
        after_others.compare(frame.data());
        TileFingerprint first;
        first.compare(frame.data());
        EXPECT_EQ(cuts(after_others), cuts(first)) << dots;
    }
}

TEST(TileFingerprint, TakesATriangleWithACornerThatIsNotANumberToTouchItsWholeClip) {
    TileFingerprint fingerprint;
    Frame before(128, 64);
    before.rect({0, 0}, {1, 1}, 0xFFFFFFFF, {33, 0, 128, 40});
    fingerprint.compare(before.data());
    Frame after(128, 64);
    after.rect({0, 0}, {1, std::numeric_limits<float>::quiet_NaN()}, 0xFFFFFFFF, {33, 0, 128, 40});
    EXPECT_THAT(marked(fingerprint.compare(after.data())),
                UnorderedElementsAreArray(tiles_in(1, 0, 4, 2)));
}

/// A triangle, as its corners' positions.
using Triangle = std::array<float, 6>;

/// Calls `visit(scissor, a, b, c)` for each triangle of a frame, in the order they are drawn.
template <class Visit>
void for_each_triangle(const ImDrawData& frame, const Visit& visit) {
    const PixelArea canvas = canvas_of(frame);
    for (const ImDrawList* const list : std::span(frame.CmdLists, frame.CmdListsCount)) {
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const auto corner = [&](unsigned i) -> const ImDrawVert& {
                const ImDrawIdx index = list->IdxBuffer[static_cast<int>(command.IdxOffset + i)];
                return list->VtxBuffer[static_cast<int>(command.VtxOffset + index)];
            };
            for (unsigned i = 0; i + 3 <= command.ElemCount; i += 3)
                visit(scissor_of(frame, command).overlap(canvas), corner(i), corner(i + 1),
                      corner(i + 2));
        }
    }
}

Triangle triangle(const ImDrawVert& a, const ImDrawVert& b, const ImDrawVert& c) {
    return {a.pos.x, a.pos.y, b.pos.x, b.pos.y, c.pos.x, c.pos.y};
}

/// Those of a frame's triangles that may touch any of an area's tiles, in order.
std::vector<Triangle> touching(const ImDrawData& frame, const PixelArea& area) {
    const TileGrid grid(canvas_of(frame));
    std::vector<Triangle> triangles;
    for_each_triangle(frame, [&](const PixelArea& scissor, const ImDrawVert& a, const ImDrawVert& b,
                                 const ImDrawVert& c) {
        if (grid.tiles_under(bounds_of(Placement(frame), a, b, c, scissor))
                .meets(grid.tiles_under(area)))
            triangles.push_back(triangle(a, b, c));
    });
    return triangles;
}

/// Those of a cut frame's triangles that are drawn within an area, in order.
std::vector<Triangle> drawn_in(const ImDrawData& cut, const PixelArea& area) {
    std::vector<Triangle> triangles;
    for_each_triangle(cut, [&](const PixelArea& scissor, const ImDrawVert& a, const ImDrawVert& b,
                               const ImDrawVert& c) {
        if (scissor.meets(area)) triangles.push_back(triangle(a, b, c));
    });
    return triangles;
}

// The cut passes over blocks, and stretches of their triangles, that reach none of the areas, by
// the tiles that the fingerprint found them to touch. The rectangles lie in lines, as text does,
// and the last corner of each is moved, so that its two triangles reach different tiles.
TEST(PartialFrame, HoldsInEachAreaTheTrianglesThatMayTouchItInTheirOrder) {
    Frame frame(640, 320);
    std::minstd_rand random(11);
    int rects = 0;
    for (float y = 4; y < 300; y += 12) {
        for (float x = 0; x < 620; x += 5 + static_cast<float>(random() % 3), ++rects) {
            frame.rect({x, y}, {x + 4, y + 6});
            frame.vertex(4 * rects + 3).pos.x += static_cast<float>(random() % 40);
        }
    }
    frame.rect({0, 0}, {640, 320}, 0xFF202020, {100, 0, 400, 320});
    std::vector<PixelArea> areas{{608, 288, 640, 320}};
    for (int column = 0; column < 19; column += 3)
        areas.push_back({column * TILE, TILE, (column + 1) * TILE, 9 * TILE});
    TileFingerprint fingerprint;
    PartialFrame part;
    for (const char* const blocks : {"found", "taken from the last frame"}) {
        const TileGrid& grid = fingerprint.compare(frame.data());
        const ImDrawData& cut = part.cut(frame.data(), grid, areas, fingerprint);
        for (const PixelArea& area : areas) {
            const std::vector<Triangle> wanted = touching(frame.data(), area);
            const std::vector<Triangle> got = drawn_in(cut, area);
            EXPECT_FALSE(wanted.empty());
            EXPECT_TRUE(got == wanted) << got.size() << " triangles of " << wanted.size() << " in ("
                                       << area.left << ", " << area.top << "), blocks " << blocks;
        }
    }
}

TEST(ScissorOf, CutsAClipRectangleToPixelsTheWayTheRendererDoes) {
    Frame frame(200, 100);
    struct Case {
        ImVec4 clip;
        PixelArea pixels;
    };
    // The renderer truncates the corner and the size, each from the bottom left, so that the far
    // edges can come out a pixel short of the clip rectangle's.
    for (const auto& [clip, pixels] : std::initializer_list<Case>{
             {{0, 0, 200, 100}, {0, 0, 200, 100}},
             {{10.5F, 20.5F, 100.3F, 50.7F}, {10, 21, 99, 51}},
             {{10, 20, 10, 50}, {}},
             {{-5.5F, -5.5F, 300, 300}, {-5, -5, 300, 300}},
         }) {
        ImDrawCmd command;
        command.ClipRect = clip;
        EXPECT_EQ(scissor_of(frame.data(), command), pixels) << clip.x << " " << clip.y;
        if (!pixels.empty() && pixels.left >= 0 && pixels.top >= 0) {
            command.ClipRect = clip_rect_of(pixels);
            EXPECT_EQ(scissor_of(frame.data(), command), pixels) << "back";
        }
    }
    // However far a clip rectangle reaches, it holds the pixels of the canvas that it reaches.
    const PixelArea canvas = canvas_of(frame.data());
    for (const auto& [clip, pixels] : std::initializer_list<Case>{
             {{-1e30F, -1e30F, 1e30F, 1e30F}, canvas},
             {{-3e9F, 20.5F, 3e9F, 50.7F}, {0, 21, 200, 51}},
             {{10, -1e30F, 50, 3e9F}, {10, 0, 50, 100}},
             {{3e9F, 0, 4e9F, 100}, {}},
         }) {
        ImDrawCmd command;
        command.ClipRect = clip;
        const PixelArea within = scissor_of(frame.data(), command).overlap(canvas);
        EXPECT_TRUE(within == pixels || (within.empty() && pixels.empty()))
            << clip.x << " " << clip.y << " " << clip.z << " " << clip.w;
    }
}

TEST(MarkedAreas, CoverTheMarkedTilesWithoutOverlapping) {
    struct Case {
        const char* name;
        std::vector<const char*> rows;
        std::vector<PixelArea> areas;
    };
    const int T = TILE;
    // A canvas of 100 by 70 pixels has 4 by 3 tiles, the last column and row cut short.
    for (const auto& [name, rows, areas] : std::initializer_list<Case>{
             {"none", {"....", "....", "...."}, {}},
             {"one", {"....", ".x..", "...."}, {{T, T, 2 * T, 2 * T}}},
             {"a block", {".xx.", ".xx.", "...."}, {{T, 0, 3 * T, 2 * T}}},
             {"cut at the edges", {"...x", "...x", "...x"}, {{3 * T, 0, 100, 70}}},
             {"an L", {"x...", "xx..", "...."}, {{0, 0, T, T}, {0, T, 2 * T, 2 * T}}},
             {"two in a row", {"x.xx", "....", "...."}, {{0, 0, T, T}, {2 * T, 0, 100, T}}},
         }) {
        TileGrid grid({0, 0, 100, 70});
        for (int row = 0; row < grid.rows; ++row)
            for (int column = 0; column < grid.columns; ++column)
                grid.marked[grid.index(column, row)] = rows[row][column] == 'x' ? 1 : 0;
        EXPECT_THAT(marked_areas(grid), UnorderedElementsAreArray(areas)) << name;
    }
}

TEST(MarkedAreas, GrowsIntoOneWhereThereWouldBeTooMany) {
    constexpr int RUNS = MOST_AREAS + 1;
    TileGrid grid({0, 0, 2 * RUNS * TILE, 2 * TILE});
    for (int column = 0; column < grid.columns; column += 2) grid.marked[grid.index(column, 1)] = 1;
    EXPECT_THAT(marked_areas(grid),
                ElementsAre(PixelArea{0, TILE, (2 * RUNS - 1) * TILE, 2 * TILE}));
}

} // namespace
} // namespace tavrin::window
