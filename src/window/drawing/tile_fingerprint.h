#pragma once

#include "window/drawing/tile_grid.h"

#include <cstdint>
#include <span>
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
/// list, and so are all of the tile's pixels. A triangle goes to the tiles under the pixels where
/// the renderer places it, whatever the frame's corner and scale. What else the renderer uses (its
/// shader, its blend settings, the projection from the frame's size, corner and scale) is the same
/// from one frame to the next, except when the size, the corner or the scale changes, after which
/// all tiles are marked, and the fonts' texture, after whose replacement the caller forgets.
///
/// It reads the frame's triangles as they come from the check at the door (`FrameCheck`): every
/// index names a vertex of its list.
///
/// An editor's frame has a hundred thousand triangles or more, and most are as they were. So the
/// triangles go in blocks, and a block whose bytes are as those of one in the last frame gives
/// each tile the same share of the hash without being looked at again. Where a block ends depends
/// on its triangles, not on how many came before: a text that grows by a letter changes one block
/// and not all that follow.
class TileFingerprint {
public:
    /// A block's triangles go in stretches of this many, the last maybe fewer.
    static constexpr unsigned STRETCH_TRIANGLES = 32;

    struct Block {
        std::uint64_t key;         ///< A hash of its command's texture and clip, and its triangles.
        PixelArea tiles;           ///< The columns and rows of tiles that its triangles may touch.
        std::uint32_t first_share; ///< Its shares of the tiles' hashes, among `shares_`.
        std::uint32_t shares;
        unsigned first_index; ///< Its triangles, in its command.
        unsigned indices;
        std::uint32_t first_stretch; ///< Its stretches of triangles, among `stretches()`.
        bool ends_command;           ///< Whether its command's triangles end with it.
    };

    /// The tiles that may differ from the last frame's: all of them in the first frame, after a
    /// change of size, corner or scale, after `forget`, and in a frame that asks the renderer to
    /// call back.
    const TileGrid& compare(const ImDrawData& frame);

    /// So that the next frame is drawn whole.
    void forget();

    /// The blocks of the frame last compared, in the order they are drawn, of each command that
    /// has no call-back: together they hold its whole triangles.
    std::span<const Block> blocks() const { return blocks_; }

    /// For each stretch of each of those blocks, the columns and rows of tiles that its triangles
    /// may touch.
    std::span<const PixelArea> stretches() const { return stretches_; }

private:
    /// What one block adds to the hash of one tile.
    struct Share {
        std::uint32_t tile;
        std::uint64_t hash;
    };

    void add_blocks(const ImDrawList& list, const ImDrawCmd& command, std::uint64_t state,
                    const PixelArea& scissor);
    /// The block after the last one taken from the last frame, if as many indices would hold it.
    const Block* expected_block(unsigned indices_left) const;
    /// Its shares from the earlier block of the same key, or else from its triangles.
    void add_block(const ImDrawList& list, const ImDrawCmd& command, Block block,
                   const Block* earlier, std::uint64_t state, const PixelArea& scissor);
    const Block* earlier_block(std::uint64_t key) const;
    void index_blocks();
    void take_shares_from_triangles(const ImDrawList& list, const ImDrawCmd& command, Block& block,
                                    std::uint64_t state, const PixelArea& scissor);

    TileGrid changed_;
    Placement placement_;
    std::vector<std::uint64_t> hashes_, last_;
    std::vector<Block> blocks_, earlier_blocks_;
    std::vector<Share> shares_, earlier_shares_;
    std::vector<PixelArea> stretches_, earlier_stretches_;
    std::vector<std::uint32_t>
        earlier_by_key_;       ///< Open addressing: a place in `earlier_blocks_` + 1.
    std::size_t expected_ = 0; ///< A place in `earlier_blocks_`, or past them for none.

    // Scratch for a block's shares: each tile's hash so far, and the tiles in the order reached.
    std::vector<std::uint64_t> in_block_;
    std::vector<std::uint8_t> reached_;
    std::vector<std::uint32_t> reached_tiles_;
    std::vector<ImDrawIdx> counted_; ///< A block's indices, counted from its lowest.
};

} // namespace tavrin::window
