#include "window/drawing/frame_check.h"

#include "window/drawing/index_range.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tavrin::window {
namespace {

bool is_finite(const ImVec2& pair) {
    return std::isfinite(pair.x) && std::isfinite(pair.y);
}

bool is_near(const ImVec2& pixel) {
    return std::abs(pixel.x) <= FARTHEST_CLIP && std::abs(pixel.y) <= FARTHEST_CLIP; // not NaN
}

/// Its corner, size and scale, and the size of its canvas.
bool frame_is_sound(const ImDrawData& frame) {
    const ImVec2 scale = frame.FramebufferScale;
    if (!is_finite(frame.DisplayPos) || !is_finite(scale) || !(scale.x > 0 && scale.y > 0) ||
        frame.CmdListsCount < 0 || (frame.CmdListsCount > 0 && !frame.CmdLists))
        return false;
    const PixelArea canvas = canvas_of(frame); // of no pixels if its size is not a number
    return canvas.right <= FrameCheck::LONGEST_SIDE && canvas.bottom <= FrameCheck::LONGEST_SIDE &&
           std::int64_t{std::max(canvas.right, 0)} * std::max(canvas.bottom, 0) <=
               FrameCheck::MOST_PIXELS;
}

template <class Item>
bool buffer_is_sound(const ImVector<Item>& items) {
    return items.Size >= 0 && items.Size <= items.Capacity && (items.Size == 0 || items.Data);
}

bool list_is_sound(const ImDrawList* list) {
    return list && buffer_is_sound(list->CmdBuffer) && buffer_is_sound(list->IdxBuffer) &&
           buffer_is_sound(list->VtxBuffer);
}

/// The toolkit's own copy passes a null pointer to `memcpy` when there is nothing to copy.
template <class Item>
void copy_buffer(const ImVector<Item>& from, ImVector<Item>& to) {
    to.resize(from.Size);
    std::copy_n(from.Data, from.Size, to.Data);
}

/// The lists, or none if there are none.
std::span<ImDrawList* const> lists_of(const ImDrawData& frame) {
    if (frame.CmdListsCount <= 0) return {};
    return {frame.CmdLists, static_cast<std::size_t>(frame.CmdListsCount)};
}

/// Even a command without indices starts within its list's buffers, as its first places are taken.
bool indices_are_within(const ImDrawList& list, const ImDrawCmd& command) {
    if (std::int64_t{command.IdxOffset} + command.ElemCount > list.IdxBuffer.Size ||
        std::int64_t{command.VtxOffset} > list.VtxBuffer.Size)
        return false;
    if (command.ElemCount == 0) return true;
    const ImDrawIdx highest =
        index_range(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount).second;
    return std::int64_t{command.VtxOffset} + highest < list.VtxBuffer.Size;
}

} // namespace

FrameCheck::Passed FrameCheck::check(const ImDrawData& frame) {
    if (!frame_is_sound(frame)) return {};
    if (all_sound(frame)) return {&frame, false};
    return {&repaired(frame), true};
}

bool FrameCheck::command_is_sound(const Placement& placement, const ImDrawList& list,
                                  const ImDrawCmd& command) const {
    if (command.UserCallback) return true;
    const ImVec4& clip = command.ClipRect;
    return is_near(placement.pixel_of({clip.x, clip.y})) &&
           is_near(placement.pixel_of({clip.z, clip.w})) && command.TextureId == fonts_ &&
           indices_are_within(list, command);
}

bool FrameCheck::all_sound(const ImDrawData& frame) const {
    const Placement placement(frame);
    for (const ImDrawList* const list : lists_of(frame)) {
        if (!list_is_sound(list)) return false;
        for (const ImDrawCmd& command : list->CmdBuffer)
            if (!command_is_sound(placement, *list, command)) return false;
    }
    return true;
}

const ImDrawData& FrameCheck::repaired(const ImDrawData& frame) {
    const Placement placement(frame);
    repaired_ = frame;
    repaired_.TotalIdxCount = 0;
    repaired_.TotalVtxCount = 0;
    shown_.clear();
    for (const ImDrawList* const list : lists_of(frame)) {
        if (!list_is_sound(list)) continue;
        if (lists_.size() <= shown_.size()) lists_.push_back(std::make_unique<ImDrawList>(nullptr));
        ImDrawList& kept = *lists_[shown_.size()];
        kept.CmdBuffer.resize(0);
        for (const ImDrawCmd& command : list->CmdBuffer)
            if (command_is_sound(placement, *list, command)) kept.CmdBuffer.push_back(command);
        if (kept.CmdBuffer.empty()) continue;
        copy_buffer(list->IdxBuffer, kept.IdxBuffer);
        copy_buffer(list->VtxBuffer, kept.VtxBuffer);
        shown_.push_back(&kept);
        repaired_.TotalIdxCount += kept.IdxBuffer.Size;
        repaired_.TotalVtxCount += kept.VtxBuffer.Size;
    }
    repaired_.CmdLists = shown_.data();
    repaired_.CmdListsCount = static_cast<int>(shown_.size());
    return repaired_;
}

} // namespace tavrin::window
