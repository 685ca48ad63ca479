/*
 * Gives each tile a running hash of the triangles whose bounds meet it and marks the tiles whose
 * hash differs from that of the last frame. `compare` starts all hashes from one seed, lets
 * `add_commands` fold in the lists in drawing order, and then keeps the result for the next call.
 * Each call thus replaces what the next is compared with, so a frame that was compared but not
 * drawn would leave its changes unmarked later.
 */
#include "window/tile_fingerprint.h"

#include <bit>
#include <cstring>

namespace tavrin::window {
namespace {

constexpr std::uint64_t SEED = 0x243F6A8885A308D3;

/// A step of a hash in which the order of the words counts. Not for an adversary: frames only
/// ever differ by chance.
std::uint64_t mix(std::uint64_t hash, std::uint64_t word) {
    // Multiplying by an odd number loses nothing, so from equal hashes two different words cannot
    // meet in this step. It carries bits only upwards; the shift brings the high ones down again.
    hash = (hash ^ word) * 0x9E3779B97F4A7C15;
    return hash ^ (hash >> 29);
}

std::uint64_t mix_bits(std::uint64_t hash, float a, float b) {
    // The bits are compared, not the values: 0.0 and -0.0 count as different, which costs a redraw
    // at most.
    return mix(hash, std::uint64_t{std::bit_cast<std::uint32_t>(a)} << 32 |
                         std::bit_cast<std::uint32_t>(b));
}

std::uint64_t mix_vertex(std::uint64_t hash, const ImDrawVert& vertex) {
    hash = mix_bits(hash, vertex.pos.x, vertex.pos.y);
    hash = mix_bits(hash, vertex.uv.x, vertex.uv.y);
    return mix(hash, vertex.col);
}

std::uint64_t mix_area(std::uint64_t hash, const PixelArea& area) {
    // Narrowed to 32 bits first, or the sign bits of a negative `top` would overwrite `left` in
    // the upper half.
    hash = mix(hash, std::uint64_t{static_cast<std::uint32_t>(area.left)} << 32 |
                         static_cast<std::uint32_t>(area.top));
    return mix(hash, std::uint64_t{static_cast<std::uint32_t>(area.right)} << 32 |
                         static_cast<std::uint32_t>(area.bottom));
}

} // namespace

const TileGrid& TileFingerprint::compare(const ImDrawData& frame) {
    const PixelArea canvas = canvas_of(frame);
    // Emptying `last_` makes the sizes differ below, so the whole new canvas gets marked.
    if (changed_.canvas != canvas) {
        changed_ = TileGrid(canvas);
        last_.clear();
    }
    hashes_.assign(changed_.marked.size(), SEED);

    // A callback may draw what no triangle tells of, so hashes prove nothing for such a frame. The
    // request to reset the render state is a marker that draws nothing.
    bool calls_back = false;
    for (int i = 0; i < frame.CmdListsCount; ++i) {
        const ImDrawList& list = *frame.CmdLists[i];
        for (const ImDrawCmd& command : list.CmdBuffer)
            calls_back |=
                command.UserCallback && command.UserCallback != ImDrawCallback_ResetRenderState;
        add_commands(frame, list);
    }

    if (calls_back || last_.size() != hashes_.size()) {
        changed_.mark_all();
    } else {
        for (std::size_t tile = 0; tile < hashes_.size(); ++tile)
            changed_.marked[tile] = hashes_[tile] != last_[tile] ? 1 : 0;
    }
    // The older hashes stay in `hashes_` only as memory to reuse; `assign` overwrites them in the
    // next call.
    std::swap(hashes_, last_);
    return changed_;
}

void TileFingerprint::add_commands(const ImDrawData& frame, const ImDrawList& list) {
    const PixelArea canvas = changed_.canvas;
    for (const ImDrawCmd& command : list.CmdBuffer) {
        if (command.UserCallback) continue;
        const PixelArea scissor = scissor_of(frame, command).overlap(canvas);
        if (scissor.empty()) continue;
        // The id may be a pointer or an integer, depending on the toolkit's configuration; copying
        // its bytes works for both, and unused bytes stay zero.
        std::uint64_t texture = 0;
        std::memcpy(&texture, &command.TextureId,
                    std::min(sizeof texture, sizeof command.TextureId));
        const std::uint64_t state = mix_area(mix(SEED, texture), scissor);

        const ImDrawIdx* const indices = list.IdxBuffer.Data + command.IdxOffset;
        const ImDrawVert* const vertices = list.VtxBuffer.Data + command.VtxOffset;
        for (unsigned i = 0; i + 2 < command.ElemCount; i += 3) {
            const ImDrawVert& a = vertices[indices[i]];
            const ImDrawVert& b = vertices[indices[i + 1]];
            const ImDrawVert& c = vertices[indices[i + 2]];
            const PixelArea tiles = changed_.tiles_under(bounds_of(a, b, c, scissor));
            if (tiles.empty()) continue;
            // Hashed once and then mixed into every tile it meets. A tile met by A and then B
            // holds mix(mix(SEED, A), B), so swapping the two changes the hash as well.
            const std::uint64_t triangle = mix_vertex(mix_vertex(mix_vertex(state, a), b), c);
            for (int row = tiles.top; row < tiles.bottom; ++row) {
                for (int column = tiles.left; column < tiles.right; ++column) {
                    std::uint64_t& tile = hashes_[changed_.index(column, row)];
                    tile = mix(tile, triangle);
                }
            }
        }
    }
}

} // namespace tavrin::window
