#include "gui/toolkit/mesh_memo.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavrin::gui {
namespace {

struct Mesh {
    std::vector<ImDrawVert> vertices;
    std::vector<ImDrawIdx> indices; ///< From the first vertex.
    bool copyable = false;          ///< Once drawn.
    bool drawn = false;             ///< Since the end of the last frame.
};

struct KeyHash {
    std::size_t operator()(const MemoKey& key) const { return key.hash(); }
};

bool same_header(const ImDrawCmdHeader& a, const ImDrawCmdHeader& b) {
    return a.ClipRect.x == b.ClipRect.x && a.ClipRect.y == b.ClipRect.y &&
           a.ClipRect.z == b.ClipRect.z && a.ClipRect.w == b.ClipRect.w &&
           a.TextureId == b.TextureId && a.VtxOffset == b.VtxOffset;
}

/// What the drawing added to the layer, if it can be copied into another place of a layer.
void take(const ImDrawList& layer, int first_vertex, int first_index, Mesh& mesh) {
    const ImDrawVert* const vertices = layer.VtxBuffer.Data;
    mesh.vertices.assign(vertices + first_vertex, vertices + layer.VtxBuffer.Size);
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

void copy(ImDrawList& layer, const Mesh& mesh) {
    if (mesh.vertices.empty()) return;
    const auto indices = static_cast<int>(mesh.indices.size());
    layer.PrimReserve(indices, static_cast<int>(mesh.vertices.size()));
    layer._VtxWritePtr = std::copy(mesh.vertices.begin(), mesh.vertices.end(), layer._VtxWritePtr);
    shift(mesh.indices, layer._IdxWritePtr, layer._VtxCurrentIdx);
    layer._IdxWritePtr += indices;
    layer._VtxCurrentIdx += static_cast<unsigned>(mesh.vertices.size());
}

} // namespace

std::size_t MemoKey::hash() const {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(bytes_.data()), size_});
}

struct MeshMemo::Meshes : std::unordered_map<MemoKey, Mesh, KeyHash> {};

MeshMemo::MeshMemo() : meshes_(std::make_unique<Meshes>()) {}

MeshMemo::~MeshMemo() = default;

void MeshMemo::draw(ImDrawList& layer, const MemoKey& key, void (*paint)(const void*),
                    const void* context) {
    // A reference into the map stays valid while drawings within this one add to it.
    Mesh& mesh = (*meshes_)[key];
    mesh.drawn = true;
    if (mesh.copyable) return copy(layer, mesh);
    const int first_vertex = layer.VtxBuffer.Size;
    const int first_index = layer.IdxBuffer.Size;
    const int commands = layer.CmdBuffer.Size;
    const ImDrawCmdHeader header = layer._CmdHeader;
    paint(context);
    if (layer.CmdBuffer.Size == commands && same_header(layer._CmdHeader, header))
        take(layer, first_vertex, first_index, mesh);
}

void MeshMemo::end_frame() {
    for (auto entry = meshes_->begin(); entry != meshes_->end();) {
        if (entry->second.drawn) {
            entry->second.drawn = false;
            ++entry;
        } else {
            entry = meshes_->erase(entry);
        }
    }
}

} // namespace tavrin::gui
