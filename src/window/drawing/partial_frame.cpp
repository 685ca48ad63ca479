/*
 * Builds a smaller frame from the triangles that may touch some areas. `cut` first maps the areas
 * onto tiles, then walks lists and commands in order, taking the fingerprint's blocks in step
 * through `next_block_`. Blocks and stretches that miss the areas are skipped; the other triangles
 * are sorted into a bucket per area, and each filled bucket becomes a clipped command with its
 * vertices copied over. The result points into members that the next `cut` reuses.
 */
#include "window/drawing/partial_frame.h"

#include <algorithm>

namespace tavrin::window {
namespace {

constexpr int LONGEST_VERTEX_RUN = 65536;
constexpr unsigned STRETCH_INDICES = 3 * TileFingerprint::STRETCH_TRIANGLES;

} // namespace

const ImDrawData& PartialFrame::cut(const ImDrawData& frame, const TileGrid& grid,
                                    std::span<const PixelArea> areas,
                                    const TileFingerprint& fingerprint) {
    map_areas(grid, areas);
    placement_ = Placement(frame);
    // These spans view the fingerprint's own data, and its blocks have to be in the order of this
    // frame's commands.
    blocks_ = fingerprint.blocks();
    stretches_ = fingerprint.stretches();
    next_block_ = 0;
    // Copies the display's size, scale and the rest; the totals and the lists are replaced below.
    data_ = frame;
    data_.TotalIdxCount = 0;
    data_.TotalVtxCount = 0;
    shown_.clear();
    for (int i = 0; i < frame.CmdListsCount && !areas.empty(); ++i) {
        if (lists_.size() <= shown_.size()) lists_.push_back(std::make_unique<ImDrawList>(nullptr));
        // Indexed by the lists shown so far, so one that ends up without commands is filled again
        // for the next source list. Held by pointer, the lists stay where they are while `lists_`
        // grows, and `shown_` stays valid.
        ImDrawList& list = *lists_[shown_.size()];
        cut_list(frame, *frame.CmdLists[i], list, areas);
        if (list.CmdBuffer.empty()) continue;
        shown_.push_back(&list);
        data_.TotalIdxCount += list.IdxBuffer.Size;
        data_.TotalVtxCount += list.VtxBuffer.Size;
    }
    // Taken after the loop, since growing `shown_` may move its storage.
    data_.CmdLists = shown_.data();
    data_.CmdListsCount = static_cast<int>(shown_.size());
    return data_;
}

void PartialFrame::map_areas(const TileGrid& grid, std::span<const PixelArea> areas) {
    grid_ = TileGrid(grid.canvas);
    area_of_tile_.assign(grid_.marked.size(), NO_AREA);
    // `NO_AREA` marks a tile outside all areas, so it cannot serve as an area's number.
    for (std::size_t k = 0; k < areas.size() && k < NO_AREA; ++k) {
        const PixelArea tiles = grid_.tiles_under(areas[k]);
        for (int row = tiles.top; row < tiles.bottom; ++row)
            for (int column = tiles.left; column < tiles.right; ++column)
                area_of_tile_[grid_.index(column, row)] = static_cast<std::uint16_t>(k);
    }
    buckets_.resize(areas.size());

    // A table of sums, so that whether a block reaches any area takes four look-ups.
    const auto width = static_cast<std::size_t>(grid_.columns) + 1;
    // The extra row and column stay zero, so tiles at the top and left edges need no special case.
    area_tiles_before_.assign(width * (static_cast<std::size_t>(grid_.rows) + 1), 0);
    for (int row = 0; row < grid_.rows; ++row) {
        for (int column = 0; column < grid_.columns; ++column) {
            const std::size_t at = (row + 1) * width + column + 1;
            // Left plus above counts the diagonal part twice, so it is taken off once: with 2 to
            // the left, 3 above, 1 on the diagonal and this tile in an area, the entry is 2 + 3 -
            // 1 + 1 = 5.
            area_tiles_before_[at] = area_tiles_before_[at - 1] + area_tiles_before_[at - width] -
                                     area_tiles_before_[at - width - 1] +
                                     (area_of_tile_[grid_.index(column, row)] != NO_AREA ? 1 : 0);
        }
    }
}

bool PartialFrame::reaches_an_area(const PixelArea& tiles) const {
    // The sums below mean nothing for a rectangle whose edges are reversed.
    if (tiles.empty()) return false;
    const auto width = static_cast<std::size_t>(grid_.columns) + 1;
    const auto at = [&](int column, int row) {
        return area_tiles_before_[static_cast<std::size_t>(row) * width +
                                  static_cast<std::size_t>(column)];
    };
    // The rectangle's count is the difference of the two sides, so they are equal when no tile in
    // it belongs to an area: 5 + 1 against 2 + 3 leaves one tile. Comparing sums avoids
    // subtracting unsigned numbers.
    return at(tiles.right, tiles.bottom) + at(tiles.left, tiles.top) !=
           at(tiles.left, tiles.bottom) + at(tiles.right, tiles.top);
}

void PartialFrame::cut_list(const ImDrawData& frame, const ImDrawList& from, ImDrawList& to,
                            std::span<const PixelArea> areas) {
    // Resizing an `ImVector` to 0 keeps its memory, which `clear` would free.
    to.CmdBuffer.resize(0);
    to.IdxBuffer.resize(0);
    to.VtxBuffer.resize(0);
    place_in_run_.assign(static_cast<std::size_t>(from.VtxBuffer.Size), 0);
    placed_.clear();
    run_start_ = 0;
    for (const ImDrawCmd& command : from.CmdBuffer) {
        // Callbacks keep their place among the parts and use up no blocks.
        if (command.UserCallback)
            to.CmdBuffer.push_back(command);
        else
            cut_command(frame, from, command, to, areas);
    }
}

void PartialFrame::cut_command(const ImDrawData& frame, const ImDrawList& from,
                               const ImDrawCmd& command, ImDrawList& to,
                               std::span<const PixelArea> areas) {
    // Cut to the canvas, so that the tiles looked up for a triangle lie in the grid.
    const PixelArea scissor = scissor_of(frame, command).overlap(grid_.canvas);
    for (std::vector<ImDrawIdx>& bucket : buckets_) bucket.clear();
    const ImDrawIdx* const indices = from.IdxBuffer.Data + command.IdxOffset;
    const ImDrawVert* const vertices = from.VtxBuffer.Data + command.VtxOffset;
    // Leaves out an unfinished triangle: 14 indices count as 12.
    const unsigned whole = command.ElemCount / 3 * 3;
    // Blocks are taken even when the scissor is empty or they reach no area. Leaving early would
    // hand this command's remaining blocks to the next one.
    for (unsigned covered = 0; covered < whole && next_block_ < blocks_.size();) {
        const TileFingerprint::Block& block = blocks_[next_block_++];
        covered = block.first_index + block.indices;
        if (scissor.empty() || !reaches_an_area(block.tiles)) continue;
        const PixelArea* stretch = &stretches_[block.first_stretch];
        for (unsigned first = block.first_index; first < covered;
             first += STRETCH_INDICES, ++stretch) {
            if (!reaches_an_area(*stretch)) continue;
            // A block's last stretch may be short, so it ends where the block does.
            for (unsigned i = first; i < std::min(covered, first + STRETCH_INDICES); i += 3)
                sort_triangle(vertices, indices + i, scissor);
        }
    }
    // Each bucket holds its triangles in the command's order, which blending depends on. The order
    // of the areas does not matter, as they do not overlap.
    for (std::size_t k = 0; k < areas.size(); ++k)
        if (!buckets_[k].empty())
            add_part(from, command, scissor.overlap(areas[k]), buckets_[k], to);
}

/// Into the bucket of each area that holds a tile that the triangle may touch.
void PartialFrame::sort_triangle(const ImDrawVert* vertices, const ImDrawIdx* triangle,
                                 const PixelArea& scissor) {
    const PixelArea tiles = grid_.tiles_under(bounds_of(
        placement_, vertices[triangle[0]], vertices[triangle[1]], vertices[triangle[2]], scissor));
    sorted_to_.clear();
    for (int row = tiles.top; row < tiles.bottom; ++row) {
        for (int column = tiles.left; column < tiles.right; ++column) {
            const std::uint16_t area = area_of_tile_[grid_.index(column, row)];
            // A triangle over four tiles of one area goes into its bucket once; a second copy
            // would blend a translucent shape twice.
            if (area == NO_AREA || std::ranges::find(sorted_to_, area) != sorted_to_.end())
                continue;
            sorted_to_.push_back(area);
            buckets_[area].insert(buckets_[area].end(), triangle, triangle + 3);
        }
    }
}

void PartialFrame::add_part(const ImDrawList& from, const ImDrawCmd& command, const PixelArea& clip,
                            const std::vector<ImDrawIdx>& triangles, ImDrawList& to) {
    // A command reaches at most 65,536 vertices, so a part of one fits into a fresh run.
    const int most_new = std::min(LONGEST_VERTEX_RUN, static_cast<int>(triangles.size()));
    // Decided before any vertex is copied, because a part has a single `VtxOffset` and cannot span
    // two runs. The estimate takes each index for a new vertex: with 65,000 in the run, a part of
    // 900 indices starts another, even if it would share most of them.
    if (to.VtxBuffer.Size - run_start_ + most_new > LONGEST_VERTEX_RUN) start_vertex_run(to);

    ImDrawCmd part = command;
    part.ClipRect = clip_rect_of(clip);
    part.VtxOffset = static_cast<unsigned>(run_start_);
    part.IdxOffset = static_cast<unsigned>(to.IdxBuffer.Size);
    part.ElemCount = static_cast<unsigned>(triangles.size());
    for (const ImDrawIdx index : triangles) {
        // Counted from the list's first vertex, not the command's, so that parts of different
        // commands can share a copy within a run.
        const std::size_t source = command.VtxOffset + index;
        std::uint32_t& place = place_in_run_[source];
        if (place == 0) {
            to.VtxBuffer.push_back(from.VtxBuffer[static_cast<int>(source)]);
            // One more than the index, as 0 means not copied yet: the first vertex of a run stores
            // 1 and is written as index 0.
            place = static_cast<std::uint32_t>(to.VtxBuffer.Size - run_start_);
            placed_.push_back(static_cast<std::uint32_t>(source));
        }
        to.IdxBuffer.push_back(static_cast<ImDrawIdx>(place - 1));
    }
    to.CmdBuffer.push_back(part);
}

void PartialFrame::start_vertex_run(const ImDrawList& to) {
    // Resets just the entries in use, which is cheaper than clearing the table. Vertices already
    // copied stay for the parts that refer to them; a later part that needs one copies it again
    // into the new run.
    for (const std::uint32_t source : placed_) place_in_run_[source] = 0;
    placed_.clear();
    run_start_ = to.VtxBuffer.Size;
}

} // namespace tavrin::window
