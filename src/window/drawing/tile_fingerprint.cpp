#include "window/drawing/tile_fingerprint.h"

#include "window/drawing/index_range.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#define XXH_INLINE_ALL // so that the plug-in needs no library of it at run time
#include <xxhash.h>

namespace tavrin::window {
namespace {

constexpr std::uint64_t SEED = 0x243F6A8885A308D3;
constexpr std::uint64_t MULTIPLIER = 0x9E3779B97F4A7C15;

/// A step of a hash in which the order of the words counts. Not for an adversary: frames only
/// ever differ by chance.
std::uint64_t mix(std::uint64_t hash, std::uint64_t word) {
    hash = (hash ^ word) * MULTIPLIER;
    return hash ^ (hash >> 29);
}

std::uint64_t pair(std::uint32_t high, std::uint32_t low) {
    return std::uint64_t{high} << 32 | low;
}

std::uint64_t mix_vertex(std::uint64_t hash, const ImDrawVert& vertex) {
    hash = mix(hash, pair(std::bit_cast<std::uint32_t>(vertex.pos.x),
                          std::bit_cast<std::uint32_t>(vertex.pos.y)));
    hash = mix(hash, pair(std::bit_cast<std::uint32_t>(vertex.uv.x),
                          std::bit_cast<std::uint32_t>(vertex.uv.y)));
    return mix(hash, vertex.col);
}

std::uint64_t mix_area(std::uint64_t hash, const PixelArea& area) {
    hash = mix(hash,
               pair(static_cast<std::uint32_t>(area.left), static_cast<std::uint32_t>(area.top)));
    return mix(hash, pair(static_cast<std::uint32_t>(area.right),
                          static_cast<std::uint32_t>(area.bottom)));
}

/// Some indices, each counted from `lowest`, eight at a time.
void count_from(ImDrawIdx lowest, const ImDrawIdx* indices, unsigned count, ImDrawIdx* counted) {
    unsigned at = 0;
    for (; at + EIGHT <= count; at += EIGHT) {
        const EightIndices from_lowest = eight_at(indices + at) - lowest;
        std::memcpy(counted + at, &from_lowest, sizeof from_lowest);
    }
    for (; at < count; ++at) counted[at] = static_cast<ImDrawIdx>(indices[at] - lowest);
}

/// Of a block's triangles, with their indices counted from the lowest (into `counted`, which has
/// room for them), so that a block keeps its key when vertices before it come or go. The block
/// holds at least one triangle.
std::uint64_t block_key(std::uint64_t state, const ImDrawIdx* indices, unsigned count,
                        const ImDrawVert* vertices, ImDrawIdx* counted) {
    const auto [lowest, highest] = index_range(indices, count);
    count_from(lowest, indices, count, counted);
    const std::uint64_t corners = XXH3_64bits_withSeed(counted, count * sizeof(ImDrawIdx), state);
    return XXH3_64bits_withSeed(
        vertices + lowest, (static_cast<std::size_t>(highest - lowest) + 1) * sizeof(ImDrawVert),
        corners);
}

/// How long blocks are, in triangles: they end where a triangle's first corner gives a hash with
/// its top eight bits clear, once in 256 on average, within these limits.
constexpr unsigned SHORTEST_BLOCK = 32;
constexpr unsigned LONGEST_BLOCK = 1024;
constexpr int BLOCK_END_SHIFT = 56;

bool ends_block(const ImDrawVert& corner) {
    const std::uint64_t hash = pair(std::bit_cast<std::uint32_t>(corner.pos.x),
                                    std::bit_cast<std::uint32_t>(corner.pos.y)) *
                               MULTIPLIER;
    return hash >> BLOCK_END_SHIFT == 0;
}

/// Where the block of a command's triangles that starts at index `first` ends. That depends on
/// its own triangles alone: not on how many came before, nor on any after it.
unsigned block_end(const ImDrawIdx* indices, const ImDrawVert* vertices, unsigned first,
                   unsigned whole) {
    const unsigned longest = std::min(whole, first + 3 * LONGEST_BLOCK);
    for (unsigned at = first + 3 * (SHORTEST_BLOCK - 1); at + 3 < longest; at += 3)
        if (ends_block(vertices[indices[at]])) return at + 3;
    return longest;
}

unsigned stretches_of(const TileFingerprint::Block& block) {
    const unsigned triangles = block.indices / 3;
    return (triangles + TileFingerprint::STRETCH_TRIANGLES - 1) /
           TileFingerprint::STRETCH_TRIANGLES;
}

/// The smallest area that holds both, of which the first may be empty.
PixelArea spanning(const PixelArea& so_far, const PixelArea& more) {
    if (so_far.empty()) return more;
    return {std::min(so_far.left, more.left), std::min(so_far.top, more.top),
            std::max(so_far.right, more.right), std::max(so_far.bottom, more.bottom)};
}

} // namespace

void TileFingerprint::forget() {
    last_.clear();
    blocks_.clear();
    shares_.clear();
    stretches_.clear();
    earlier_by_key_.clear();
}

const TileGrid& TileFingerprint::compare(const ImDrawData& frame) {
    const PixelArea canvas = canvas_of(frame);
    if (changed_.canvas != canvas) {
        changed_ = TileGrid(canvas);
        forget();
        in_block_.assign(changed_.marked.size(), 0);
        reached_.assign(changed_.marked.size(), 0);
    }
    if (placement_ != Placement(frame)) {
        placement_ = Placement(frame);
        forget(); // the same triangles now fall on other pixels
    }
    std::swap(blocks_, earlier_blocks_);
    std::swap(shares_, earlier_shares_);
    std::swap(stretches_, earlier_stretches_);
    blocks_.clear();
    shares_.clear();
    stretches_.clear();
    expected_ = 0;

    bool calls_back = false;
    for (int i = 0; i < frame.CmdListsCount; ++i) {
        const ImDrawList& list = *frame.CmdLists[i];
        for (const ImDrawCmd& command : list.CmdBuffer) {
            if (command.UserCallback) {
                calls_back |= command.UserCallback != ImDrawCallback_ResetRenderState;
                continue;
            }
            const PixelArea scissor = scissor_of(frame, command).overlap(canvas);
            std::uint64_t texture = 0;
            std::memcpy(&texture, &command.TextureId,
                        std::min(sizeof texture, sizeof command.TextureId));
            const std::uint64_t state = mix_area(mix(SEED, texture), scissor);
            add_blocks(list, command, state, scissor);
        }
    }

    hashes_.assign(changed_.marked.size(), SEED);
    for (const Share& share : shares_) hashes_[share.tile] = mix(hashes_[share.tile], share.hash);
    if (calls_back || last_.size() != hashes_.size()) {
        changed_.mark_all();
    } else {
        for (std::size_t tile = 0; tile < hashes_.size(); ++tile)
            changed_.marked[tile] = hashes_[tile] != last_[tile] ? 1 : 0;
    }
    std::swap(hashes_, last_);
    index_blocks();
    return changed_;
}

void TileFingerprint::add_blocks(const ImDrawList& list, const ImDrawCmd& command,
                                 std::uint64_t state, const PixelArea& scissor) {
    const unsigned whole = command.ElemCount / 3 * 3;
    const ImDrawIdx* const indices = list.IdxBuffer.Data + command.IdxOffset;
    const ImDrawVert* const vertices = list.VtxBuffer.Data + command.VtxOffset;
    const auto key_of = [&](unsigned first, unsigned count) {
        if (counted_.size() < count) counted_.resize(count);
        return block_key(state, indices + first, count, vertices, counted_.data());
    };
    for (unsigned first = 0; first < whole;) {
        // Most blocks are as they were, and come in the same order. A block that is as the one
        // after the last block taken would end where that one ended, as where it ends depends on
        // its own triangles alone; so its end need not be looked for.
        const Block* earlier = expected_block(whole - first);
        unsigned count = earlier ? earlier->indices : 0;
        std::uint64_t key = earlier ? key_of(first, count) : 0;
        if (!earlier || key != earlier->key) {
            const unsigned end = block_end(indices, vertices, first, whole);
            if (end - first != count) {
                count = end - first;
                key = key_of(first, count);
            }
            earlier = earlier_block(key);
        }
        add_block(list, command,
                  {.key = key,
                   .tiles = {},
                   .first_share = 0,
                   .shares = 0,
                   .first_index = first,
                   .indices = count,
                   .first_stretch = 0,
                   .ends_command = first + count == whole},
                  earlier, state, scissor);
        first += count;
    }
}

const TileFingerprint::Block* TileFingerprint::expected_block(unsigned indices_left) const {
    if (expected_ >= earlier_blocks_.size()) return nullptr;
    const Block& block = earlier_blocks_[expected_];
    const bool fits =
        block.ends_command ? block.indices == indices_left : block.indices <= indices_left;
    return fits ? &block : nullptr;
}

void TileFingerprint::add_block(const ImDrawList& list, const ImDrawCmd& command, Block block,
                                const Block* earlier, std::uint64_t state,
                                const PixelArea& scissor) {
    block.first_share = static_cast<std::uint32_t>(shares_.size());
    block.first_stretch = static_cast<std::uint32_t>(stretches_.size());
    if (earlier) {
        const auto from = earlier_shares_.begin() + earlier->first_share;
        shares_.insert(shares_.end(), from, from + earlier->shares);
        const auto stretches_from = earlier_stretches_.begin() + earlier->first_stretch;
        stretches_.insert(stretches_.end(), stretches_from, stretches_from + stretches_of(block));
        block.tiles = earlier->tiles;
        block.shares = earlier->shares;
        expected_ = static_cast<std::size_t>(earlier - earlier_blocks_.data()) + 1;
    } else {
        take_shares_from_triangles(list, command, block, state, scissor);
        expected_ = earlier_blocks_.size();
    }
    blocks_.push_back(block);
}

const TileFingerprint::Block* TileFingerprint::earlier_block(std::uint64_t key) const {
    if (earlier_by_key_.empty()) return nullptr;
    const std::size_t mask = earlier_by_key_.size() - 1;
    for (std::size_t at = key & mask;; at = (at + 1) & mask) {
        const std::uint32_t place = earlier_by_key_[at];
        if (place == 0) return nullptr;
        if (earlier_blocks_[place - 1].key == key) return &earlier_blocks_[place - 1];
    }
}

/// So that the next frame finds them by key. The table is at most half full.
void TileFingerprint::index_blocks() {
    earlier_by_key_.clear();
    if (blocks_.empty()) return;
    earlier_by_key_.resize(std::bit_ceil(2 * blocks_.size()), 0);
    const std::size_t mask = earlier_by_key_.size() - 1;
    for (std::size_t place = 0; place < blocks_.size(); ++place) {
        std::size_t at = blocks_[place].key & mask;
        while (earlier_by_key_[at] != 0) at = (at + 1) & mask;
        earlier_by_key_[at] = static_cast<std::uint32_t>(place + 1);
    }
}

void TileFingerprint::take_shares_from_triangles(const ImDrawList& list, const ImDrawCmd& command,
                                                 Block& block, std::uint64_t state,
                                                 const PixelArea& scissor) {
    const ImDrawIdx* const index = list.IdxBuffer.Data + command.IdxOffset + block.first_index;
    const ImDrawVert* const vertices = list.VtxBuffer.Data + command.VtxOffset;
    stretches_.resize(stretches_.size() + stretches_of(block));
    for (unsigned i = 0; !scissor.empty() && i < block.indices; i += 3) {
        const ImDrawVert& a = vertices[index[i]];
        const ImDrawVert& b = vertices[index[i + 1]];
        const ImDrawVert& c = vertices[index[i + 2]];
        const PixelArea tiles = changed_.tiles_under(bounds_of(placement_, a, b, c, scissor));
        if (tiles.empty()) continue;
        block.tiles = spanning(block.tiles, tiles);
        PixelArea& stretch = stretches_[block.first_stretch + i / 3 / STRETCH_TRIANGLES];
        stretch = spanning(stretch, tiles);
        const std::uint64_t triangle = mix_vertex(mix_vertex(mix_vertex(state, a), b), c);
        for (int row = tiles.top; row < tiles.bottom; ++row) {
            for (int column = tiles.left; column < tiles.right; ++column) {
                const std::size_t tile = changed_.index(column, row);
                if (!reached_[tile]) {
                    reached_[tile] = 1;
                    in_block_[tile] = SEED;
                    reached_tiles_.push_back(static_cast<std::uint32_t>(tile));
                }
                in_block_[tile] = mix(in_block_[tile], triangle);
            }
        }
    }
    for (const std::uint32_t tile : reached_tiles_) {
        shares_.push_back({tile, in_block_[tile]});
        reached_[tile] = 0;
    }
    block.shares = static_cast<std::uint32_t>(reached_tiles_.size());
    reached_tiles_.clear();
}

} // namespace tavrin::window
