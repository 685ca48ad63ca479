/*
 * Builds a smaller frame out of a whole one by sorting each command's triangles into one bucket
 * per area and writing each filled bucket out as a command of its own. A map from tile to area,
 * rebuilt in each `cut`, decides which buckets a triangle goes to. Indices are copied but vertices
 * are not: the vertex buffers are swapped out of the frame's lists, so those lists have to stay
 * alive, and lack their vertices, until `give_back` swaps them in again.
 */
#include "window/partial_frame.h"

#include <algorithm>

namespace tavrin::window {

ImDrawData& PartialFrame::cut(ImDrawData& frame, const TileGrid& grid,
                              std::span<const PixelArea> areas) {
    // Has to come before `shown_` is cleared: `give_back` pairs `shown_[i]` with `lenders_[i]` to
    // find where each buffer belongs.
    give_back();
    map_areas(grid, areas);
    data_ = frame;
    data_.TotalIdxCount = 0;
    shown_.clear();
    for (int i = 0; i < frame.CmdListsCount && !areas.empty(); ++i) {
        ImDrawList& lender = *frame.CmdLists[i];
        // A list that ended up without commands was not added to `shown_`, so the next lender
        // takes the same one again.
        if (lists_.size() <= shown_.size()) lists_.push_back(std::make_unique<ImDrawList>(nullptr));
        ImDrawList& list = *lists_[shown_.size()];
        cut_list(frame, lender, list, areas);
        if (list.CmdBuffer.empty()) continue;
        // Only after `cut_list`, which still reads the vertices from the lender.
        list.VtxBuffer.swap(lender.VtxBuffer);
        lenders_.push_back(&lender);
        shown_.push_back(&list);
        data_.TotalIdxCount += list.IdxBuffer.Size;
    }
    // Taken after the loop, since `push_back` may move the array.
    data_.CmdLists = shown_.data();
    data_.CmdListsCount = static_cast<int>(shown_.size());
    return data_;
}

void PartialFrame::give_back() {
    for (std::size_t i = 0; i < lenders_.size(); ++i)
        shown_[i]->VtxBuffer.swap(lenders_[i]->VtxBuffer);
    lenders_.clear();
}

void PartialFrame::map_areas(const TileGrid& grid, std::span<const PixelArea> areas) {
    grid_ = TileGrid(grid.canvas);
    area_of_tile_.assign(grid_.marked.size(), NO_AREA);
    // The index 0xFFFF is kept free, as it marks a tile that lies in no area.
    for (std::size_t k = 0; k < areas.size() && k < NO_AREA; ++k) {
        const PixelArea tiles = grid_.tiles_under(areas[k]);
        for (int row = tiles.top; row < tiles.bottom; ++row)
            for (int column = tiles.left; column < tiles.right; ++column)
                area_of_tile_[grid_.index(column, row)] = static_cast<std::uint16_t>(k);
    }
    buckets_.resize(areas.size());
}

void PartialFrame::cut_list(const ImDrawData& frame, const ImDrawList& from, ImDrawList& to,
                            std::span<const PixelArea> areas) {
    // `resize(0)` keeps the memory for the next frame, where ImVector's `clear` would free it.
    to.CmdBuffer.resize(0);
    to.IdxBuffer.resize(0);
    for (const ImDrawCmd& command : from.CmdBuffer) {
        // Copied once, not once per area, and in its place among the commands, so it still runs
        // between the same neighbours.
        if (command.UserCallback) {
            to.CmdBuffer.push_back(command);
            continue;
        }
        const PixelArea scissor = scissor_of(frame, command).overlap(grid_.canvas);
        if (scissor.empty()) continue;

        for (std::vector<ImDrawIdx>& bucket : buckets_) bucket.clear();
        const ImDrawIdx* const indices = from.IdxBuffer.Data + command.IdxOffset;
        const ImDrawVert* const vertices = from.VtxBuffer.Data + command.VtxOffset;
        for (unsigned i = 0; i + 2 < command.ElemCount; i += 3)
            sort_triangle(vertices, indices + i, scissor);

        for (std::size_t k = 0; k < areas.size(); ++k) {
            if (buckets_[k].empty()) continue;
            ImDrawCmd part = command;
            part.ClipRect = clip_rect_of(scissor.overlap(areas[k]));
            // With 30 indices written and 6 in the bucket, the part starts at 30, has 6 elements,
            // and the buffer grows to 36. `VtxOffset` stays as copied, because the vertices move
            // over whole and the indices keep their values.
            part.IdxOffset = static_cast<unsigned>(to.IdxBuffer.Size);
            part.ElemCount = static_cast<unsigned>(buckets_[k].size());
            const int end = to.IdxBuffer.Size;
            to.IdxBuffer.resize(end + static_cast<int>(buckets_[k].size()));
            std::ranges::copy(buckets_[k], to.IdxBuffer.Data + end);
            to.CmdBuffer.push_back(part);
        }
    }
}

/// Into the bucket of each area that holds a tile that the triangle may touch.
void PartialFrame::sort_triangle(const ImDrawVert* vertices, const ImDrawIdx* triangle,
                                 const PixelArea& scissor) {
    const PixelArea tiles = grid_.tiles_under(
        bounds_of(vertices[triangle[0]], vertices[triangle[1]], vertices[triangle[2]], scissor));
    // A triangle over several tiles of one area must enter that area's bucket once: drawn twice, a
    // translucent one would be blended twice.
    sorted_to_.clear();
    for (int row = tiles.top; row < tiles.bottom; ++row) {
        for (int column = tiles.left; column < tiles.right; ++column) {
            const std::uint16_t area = area_of_tile_[grid_.index(column, row)];
            if (area == NO_AREA || std::ranges::find(sorted_to_, area) != sorted_to_.end())
                continue;
            sorted_to_.push_back(area);
            buckets_[area].insert(buckets_[area].end(), triangle, triangle + 3);
        }
    }
}

} // namespace tavrin::window
