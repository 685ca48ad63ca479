#pragma once

#include "window/tile_grid.h"

#include <cstdint>
#include <vector>

namespace tavrin::window {

/// Finds the tiles of a frame whose pixels may differ from those of the frame before, from the
/// frames' triangles alone.
///
/// Rasterising a triangle and blending it gives each pixel a colour that depends only on that
/// pixel's colour before, the triangle's vertices (position, texture coordinate and colour), its
/// texture and its clip rectangle. So a pixel's colour at the end depends only on the list of
/// triangles that may touch it, in the order they are drawn. A tile keeps a hash of that list for
/// every triangle whose bounds meet it; where the hash is the same as last frame's, so is the
/// list, and so are all of the tile's pixels. What else the renderer uses (its shader, its blend
/// settings, the projection from the size of the frame) is the same from one frame to the next,
/// except for the fonts' texture, after whose replacement the caller forgets.
class TileFingerprint {
public:
    /// The tiles that may differ from the last frame's: all of them in the first frame, after a
    /// change of size, after `forget`, and in a frame that asks the renderer to call back.
    const TileGrid& compare(const ImDrawData& frame);

    /// So that the next frame is drawn whole.
    void forget() { last_.clear(); }

private:
    void add_commands(const ImDrawData& frame, const ImDrawList& list);

    TileGrid changed_;
    std::vector<std::uint64_t> hashes_, last_;
};

} // namespace tavrin::window
