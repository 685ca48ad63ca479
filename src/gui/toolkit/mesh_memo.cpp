/*
 * Keeps the triangles that a drawing added to a layer, and copies them in again when the next
 * frame draws with an equal key. MeshMemo::draw moves the entry it finds from `last_` to `next_`,
 * or starts a new one there, then either copies its mesh or paints and records it.
 * MeshMemo::end_frame makes `next_` the list that the next frame searches, so it belongs between
 * frames.
 */
#include "gui/toolkit/mesh_memo.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tavrin::gui {
namespace {

bool same_header(const ImDrawCmdHeader& a, const ImDrawCmdHeader& b) {
    return a.ClipRect.x == b.ClipRect.x && a.ClipRect.y == b.ClipRect.y &&
           a.ClipRect.z == b.ClipRect.z && a.ClipRect.w == b.ClipRect.w &&
           a.TextureId == b.TextureId && a.VtxOffset == b.VtxOffset;
}

/// What the drawing added to the layer, if it can be copied into another place of a layer.
template <class Mesh>
void take(const ImDrawList& layer, int first_vertex, int first_index, Mesh& mesh) {
    const ImDrawVert* const vertices = layer.VtxBuffer.Data;
    mesh.vertices.assign(vertices + first_vertex, vertices + layer.VtxBuffer.Size);
    // Indices in the buffer count from the command's vertex offset. With first vertex 100 and
    // offset 0, index 103 is kept as 3. Index 98, a vertex from before the drawing, wraps round to
    // a huge number, fails the test against `count` and makes the mesh not copyable.
    const auto first = static_cast<unsigned>(first_vertex) - layer._CmdHeader.VtxOffset;
    const auto count = static_cast<unsigned>(mesh.vertices.size());
    mesh.indices.clear();
    mesh.copyable = true;
    for (int i = first_index; i < layer.IdxBuffer.Size; ++i) {
        const unsigned index = layer.IdxBuffer.Data[i] - first;
        mesh.copyable = mesh.copyable && index < count;
        mesh.indices.push_back(static_cast<ImDrawIdx>(index));
    }
}

/// Adds `first` to each index: eight at a time, which the compiler does in one instruction.
void shift(std::span<const ImDrawIdx> from, ImDrawIdx* to, unsigned first) {
    constexpr std::size_t LANES = 8;
    const auto add = [first](ImDrawIdx index) { return static_cast<ImDrawIdx>(first + index); };
    std::size_t i = 0;
    for (; i + LANES <= from.size(); i += LANES) {
        std::array<ImDrawIdx, LANES> lanes{};
        std::memcpy(lanes.data(), &from[i], sizeof lanes);
        for (ImDrawIdx& index : lanes) index = add(index);
        std::memcpy(&to[i], lanes.data(), sizeof lanes);
    }
    for (; i < from.size(); ++i) to[i] = add(from[i]);
}

template <class Mesh>
void copy(ImDrawList& layer, const Mesh& mesh) {
    if (mesh.vertices.empty()) return;
    const auto indices = static_cast<int>(mesh.indices.size());
    // Must come before the writes: it may move the buffers, or start a new vertex offset that sets
    // `_VtxCurrentIdx` back to 0.
    layer.PrimReserve(indices, static_cast<int>(mesh.vertices.size()));
    layer._VtxWritePtr = std::copy(mesh.vertices.begin(), mesh.vertices.end(), layer._VtxWritePtr);
    shift(mesh.indices, layer._IdxWritePtr, layer._VtxCurrentIdx);
    layer._IdxWritePtr += indices;
    layer._VtxCurrentIdx += static_cast<unsigned>(mesh.vertices.size());
}

} // namespace

struct MeshMemo::Mesh {
    std::vector<ImDrawVert> vertices;
    std::vector<ImDrawIdx> indices; ///< From the first vertex.
    bool copyable = false;          ///< Once drawn.
};

std::size_t MemoKey::hash() const {
    const std::size_t size = std::min(size_, CAPACITY);
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(bytes_.data()), size});
}

struct MeshMemo::Entry {
    MemoKey key;
    std::size_t hash;
    Mesh mesh;
    bool taken = false; ///< Into the next frame's drawings.
};

// Defined here, where Entry is complete, because the vectors must be able to destroy their
// elements.
MeshMemo::MeshMemo() = default;

MeshMemo::~MeshMemo() = default;

std::optional<std::size_t> MeshMemo::find(const MemoKey& key, std::size_t hash) {
    const auto is_it = [&](const Entry& entry) {
        // A taken entry has been moved from. Skipping it also gives a key drawn twice in one frame
        // two entries.
        return !entry.taken && entry.hash == hash && entry.key == key;
    };
    const auto after = last_.begin() + static_cast<std::ptrdiff_t>(next_in_order_);
    auto found = std::find_if(after, last_.end(), is_it);
    if (found == last_.end()) {
        // Wraps round to the entries before the start. With A, B, C, D and a start after C, B is
        // found here at 1, and the next search starts at 2.
        found = std::find_if(last_.begin(), after, is_it);
        if (found == after) return std::nullopt;
    }
    next_in_order_ = static_cast<std::size_t>(found - last_.begin()) + 1;
    return next_in_order_ - 1;
}

void MeshMemo::draw(ImDrawList& layer, const MemoKey& key, void (*paint)(const void*),
                    const void* context) {
    if (!key.whole()) return paint(context);
    const std::size_t hash = key.hash();
    // An index, not a reference: `paint` may itself draw through this memo, which grows `next_`
    // and can move its entries.
    const std::size_t at = next_.size();
    if (const std::optional<std::size_t> last = find(key, hash)) {
        next_.push_back(std::move(last_[*last]));
        last_[*last].taken = true;
    } else {
        next_.push_back({key, hash});
    }
    if (next_[at].mesh.copyable) return copy(layer, next_[at].mesh);

    const int first_vertex = layer.VtxBuffer.Size;
    const int first_index = layer.IdxBuffer.Size;
    const int commands = layer.CmdBuffer.Size;
    const ImDrawCmdHeader header = layer._CmdHeader;
    paint(context); // which may add drawings after this one
    // Triangles spread over several commands, or drawn under a changed clip or texture, cannot be
    // replayed as one mesh. The entry then stays not copyable and is painted again next time.
    if (layer.CmdBuffer.Size == commands && same_header(layer._CmdHeader, header))
        take(layer, first_vertex, first_index, next_[at].mesh);
}

void MeshMemo::end_frame() {
    last_.swap(next_);
    // After the swap these are the older entries, either moved from or not drawn this frame.
    next_.clear();
    next_in_order_ = 0;
}

} // namespace tavrin::gui
