#pragma once

#include "window/drawing/rasterizer.h"

#include <imgui.h>

#include <cstdint>
#include <span>
#include <vector>

namespace tavrin::test {

inline const ImVec4 EVERYWHERE{0, 0, 10000, 10000};

/// A frame made by hand, of rectangles in one colour each, in pixels. A rectangle goes into the
/// last command while its clip and texture are the same.
class HandMadeFrame {
public:
    HandMadeFrame(float width, float height) {
        data_.Valid = true;
        data_.DisplaySize = {width, height};
        data_.FramebufferScale = {1, 1};
        data_.CmdLists = &list_pointer_;
        data_.CmdListsCount = 1;
    }
    HandMadeFrame(const HandMadeFrame&) = delete;
    HandMadeFrame& operator=(const HandMadeFrame&) = delete;

    HandMadeFrame& rect(ImVec2 min, ImVec2 max, ImU32 colour = 0xFFFFFFFF, ImVec4 clip = EVERYWHERE,
                        ImTextureID texture = nullptr) {
        if (list_.CmdBuffer.empty() || list_.CmdBuffer.back().ClipRect.x != clip.x ||
            list_.CmdBuffer.back().ClipRect.z != clip.z ||
            list_.CmdBuffer.back().TextureId != texture) {
            ImDrawCmd command;
            command.ClipRect = clip;
            command.TextureId = texture;
            command.IdxOffset = static_cast<unsigned>(list_.IdxBuffer.Size);
            list_.CmdBuffer.push_back(command);
        }
        const auto first = static_cast<ImDrawIdx>(list_.VtxBuffer.Size);
        for (const ImVec2 corner : {min, ImVec2{max.x, min.y}, max, ImVec2{min.x, max.y}})
            list_.VtxBuffer.push_back({corner, {0, 0}, colour});
        for (const int i : {0, 1, 2, 0, 2, 3})
            list_.IdxBuffer.push_back(static_cast<ImDrawIdx>(first + i));
        list_.CmdBuffer.back().ElemCount += 6;
        return *this;
    }

    const ImDrawData& data() const { return data_; }
    ImDrawData& data() { return data_; }
    ImDrawList& list() { return list_; }
    ImDrawVert& vertex(int i) { return list_.VtxBuffer[i]; }
    ImDrawIdx& index(int i) { return list_.IdxBuffer[i]; }
    ImDrawCmd& command(int i) { return list_.CmdBuffer[i]; }

private:
    ImDrawList list_{nullptr};
    ImDrawList* list_pointer_ = &list_;
    ImDrawData data_;
};

/// Coordinates that a frame may be given in: pixels less a corner, divided by a scale.
struct Coordinates {
    const char* name;
    ImVec2 corner;
    float scale;
};

/// Gives a frame in pixels the coordinates, which the renderer turns back into those pixels.
inline void give(ImDrawData& frame, const Coordinates& coordinates) {
    const auto moved = [&](ImVec2 pixel) {
        return ImVec2{pixel.x / coordinates.scale + coordinates.corner.x,
                      pixel.y / coordinates.scale + coordinates.corner.y};
    };
    for (ImDrawList* const list : std::span(frame.CmdLists, frame.CmdListsCount)) {
        for (ImDrawVert& vertex : list->VtxBuffer) vertex.pos = moved(vertex.pos);
        for (ImDrawCmd& command : list->CmdBuffer) {
            const ImVec2 min = moved({command.ClipRect.x, command.ClipRect.y});
            const ImVec2 max = moved({command.ClipRect.z, command.ClipRect.w});
            command.ClipRect = {min.x, min.y, max.x, max.y};
        }
    }
    frame.DisplayPos = coordinates.corner;
    frame.DisplaySize = {frame.DisplaySize.x / coordinates.scale,
                         frame.DisplaySize.y / coordinates.scale};
    frame.FramebufferScale = {coordinates.scale, coordinates.scale};
}

/// Row by row, without what lies past each row's end.
inline std::vector<std::uint32_t> pixels_of(const window::PixelImage& image) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image.height; ++y)
        pixels.insert(pixels.end(), image.row(y), image.row(y) + image.width);
    return pixels;
}

} // namespace tavrin::test
