#pragma once

#include "window/tile_grid.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace tavrin::window {

/// What a frame in pixels draws in a few areas, as a frame of its own: each command once for each
/// area that it may touch, clipped to it, with only the triangles that may touch that area. The
/// areas cover whole tiles of a grid (or reach the canvas's edge) and do not overlap. Within an
/// area, the same triangles are drawn in the same order as by the whole frame, so its pixels come
/// out the same.
///
/// It borrows the frame's vertices for as long as it lives, and keeps its own lists for the next.
class PartialFrame {
public:
    PartialFrame() = default;
    ~PartialFrame() { give_back(); }
    PartialFrame(const PartialFrame&) = delete;
    PartialFrame& operator=(const PartialFrame&) = delete;

    /// Valid until `give_back`.
    ImDrawData& cut(ImDrawData& frame, const TileGrid& grid, std::span<const PixelArea> areas);

    /// Returns the vertices to the frame they came from.
    void give_back();

private:
    void map_areas(const TileGrid& grid, std::span<const PixelArea> areas);
    void cut_list(const ImDrawData& frame, const ImDrawList& from, ImDrawList& to,
                  std::span<const PixelArea> areas);
    void sort_triangle(const ImDrawVert* vertices, const ImDrawIdx* triangle,
                       const PixelArea& scissor);

    static constexpr std::uint16_t NO_AREA = 0xFFFF;

    ImDrawData data_;
    std::vector<std::unique_ptr<ImDrawList>> lists_;
    std::vector<ImDrawList*> shown_;
    std::vector<ImDrawList*> lenders_;

    TileGrid grid_;
    std::vector<std::uint16_t> area_of_tile_;
    std::vector<std::vector<ImDrawIdx>> buckets_; ///< A command's triangles in each area.
    std::vector<std::uint16_t> sorted_to_;        ///< Areas that the triangle went to already.
};

} // namespace tavrin::window
