#pragma once

#include "window/drawing/tile_fingerprint.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace tavrin::window {

/// What a frame in pixels draws in a few areas, as a frame of its own: each command once for each
/// area that it may touch, clipped to it, with only the triangles that may touch that area and
/// only the vertices that those use. The areas cover whole tiles of a grid (or reach the canvas's
/// edge) and do not overlap. Within an area, the same triangles are drawn in the same order as by
/// the whole frame, so its pixels come out the same.
///
/// The frame is one that passed the check at the door (`FrameCheck`): its indices are not looked at
/// again before vertices are read through them.
///
/// It keeps its lists from one frame to the next, so as not to allocate them again.
class PartialFrame {
public:
    /// Valid until the next call. The fingerprint is the frame's: the blocks of its triangles, and
    /// the stretches of those, that touch none of the areas are passed over whole.
    const ImDrawData& cut(const ImDrawData& frame, const TileGrid& grid,
                          std::span<const PixelArea> areas, const TileFingerprint& fingerprint);

private:
    void map_areas(const TileGrid& grid, std::span<const PixelArea> areas);
    bool reaches_an_area(const PixelArea& tiles) const;
    void cut_list(const ImDrawData& frame, const ImDrawList& from, ImDrawList& to,
                  std::span<const PixelArea> areas);
    void cut_command(const ImDrawData& frame, const ImDrawList& from, const ImDrawCmd& command,
                     ImDrawList& to, std::span<const PixelArea> areas);
    void sort_triangle(const ImDrawVert* vertices, const ImDrawIdx* triangle,
                       const PixelArea& scissor);
    void add_part(const ImDrawList& from, const ImDrawCmd& command, const PixelArea& clip,
                  const std::vector<ImDrawIdx>& triangles, ImDrawList& to);
    void start_vertex_run(const ImDrawList& to);

    static constexpr std::uint16_t NO_AREA = 0xFFFF;

    ImDrawData data_;
    std::vector<std::unique_ptr<ImDrawList>> lists_;
    std::vector<ImDrawList*> shown_;

    TileGrid grid_;
    Placement placement_;
    std::vector<std::uint16_t> area_of_tile_;
    std::vector<std::uint32_t> area_tiles_before_; ///< Of tiles in areas above and left of each.
    std::span<const TileFingerprint::Block> blocks_;
    std::span<const PixelArea> stretches_;
    std::size_t next_block_ = 0;
    std::vector<std::vector<ImDrawIdx>> buckets_; ///< A command's triangles in each area.
    std::vector<std::uint16_t> sorted_to_;        ///< Areas that the triangle went to already.

    // The vertices that the parts use go into a run of at most 65,536, which 16-bit indices reach
    // from the run's first: for each vertex of the list cut, its place in the run plus one.
    std::vector<std::uint32_t> place_in_run_;
    std::vector<std::uint32_t> placed_;
    int run_start_ = 0;
};

} // namespace tavrin::window
