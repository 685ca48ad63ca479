/*
 * Checks a frame's draw data and leaves out what a renderer could not draw. `check` judges the
 * frame as a whole first, then each list and command. A sound frame is passed on by address
 * without a copy; only when something fails does `repaired` walk it again and copy what holds into
 * lists that the check owns and reuses. Both walks share `list_is_sound` and `mend_for`, so they
 * agree on what has to go.
 */
#include "window/drawing/frame_check.h"

#include "window/drawing/index_range.h"

#ifndef NDEBUG
#include "util/log.h"

#include <fmt/format.h>

#include <atomic>
#include <string>
#endif

#include <algorithm>
#include <cmath>
#include <span>

namespace tavrin::window {
namespace {

bool is_finite(const ImVec2& pair) {
    return std::isfinite(pair.x) && std::isfinite(pair.y);
}

/// Whether a clip rectangle's corner, in pixels, leaves the renderer's scissor in ints defined.
bool fits_int_scissor(const ImVec2& corner) {
    return std::abs(corner.x) <= INT_SCISSOR_REACH &&
           std::abs(corner.y) <= INT_SCISSOR_REACH; // not NaN
}

/// Its corner, size and scale, and the size of its canvas.
bool frame_is_sound(const ImDrawData& frame) {
    const ImVec2 scale = frame.FramebufferScale;
    // A null array of lists is accepted only with a count of zero. The scale is tested here,
    // before the canvas is worked out from the frame.
    if (!is_finite(frame.DisplayPos) || !is_finite(scale) || !(scale.x > 0 && scale.y > 0) ||
        frame.CmdListsCount < 0 || (frame.CmdListsCount > 0 && !frame.CmdLists))
        return false;
    const PixelArea canvas = canvas_of(frame); // of no pixels if its size is not a number
    // The sides and the area need separate limits: 32768 by 32768 passes the first, yet makes
    // 1073741824 pixels where 67108864 are allowed. Sides below zero count as zero, as two
    // negative ones would multiply to a positive area.
    return canvas.right <= FrameCheck::LONGEST_SIDE && canvas.bottom <= FrameCheck::LONGEST_SIDE &&
           std::int64_t{std::max(canvas.right, 0)} * std::max(canvas.bottom, 0) <=
               FrameCheck::MOST_PIXELS;
}

template <class Item>
bool buffer_is_sound(const ImVector<Item>& items) {
    // A null `Data` is fine for an empty buffer, since nothing is read from it.
    return items.Size >= 0 && items.Size <= items.Capacity && (items.Size == 0 || items.Data);
}

bool list_is_sound(const ImDrawList* list) {
    return list && buffer_is_sound(list->CmdBuffer) && buffer_is_sound(list->IdxBuffer) &&
           buffer_is_sound(list->VtxBuffer);
}

/// The toolkit's own copy passes a null pointer to `memcpy` when there is nothing to copy.
template <class Item>
void copy_buffer(const ImVector<Item>& from, ImVector<Item>& to) {
    // Resizing allocates only when the target's capacity is too small, so a list reused from frame
    // to frame soon stops allocating.
    to.resize(from.Size);
    std::copy_n(from.Data, from.Size, to.Data);
}

/// The lists, or none if there are none.
std::span<ImDrawList* const> lists_of(const ImDrawData& frame) {
    if (frame.CmdListsCount <= 0) return {};
    return {frame.CmdLists, static_cast<std::size_t>(frame.CmdListsCount)};
}

/// Even a command without indices starts within its list's buffers, as its first places are taken.
std::optional<Mend> mend_for_indices(const ImDrawList& list, const ImDrawCmd& command) {
    // Added up in 64 bits, as the toolkit's 32-bit fields could wrap: an offset of 4294967295 and
    // a count of 6 would come to 5 and seem to fit. A first vertex equal to the buffer's size
    // passes here, which suits a command without indices; one with indices then fails the test of
    // its highest vertex.
    if (std::int64_t{command.IdxOffset} + command.ElemCount > list.IdxBuffer.Size ||
        std::int64_t{command.VtxOffset} > list.VtxBuffer.Size)
        return Mend::IndicesPastList;
    if (command.ElemCount == 0) return {};
    // The highest index decides for all of them. With 4 vertices and a first vertex of 2, a
    // highest index of 1 names vertex 3 and passes, while 2 names vertex 4 and fails. The range
    // test above must come first, because this reads the indices.
    const ImDrawIdx highest =
        index_range(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount).second;
    if (std::int64_t{command.VtxOffset} + highest >= list.VtxBuffer.Size)
        return Mend::VertexPastList;
    return {};
}

/// Where a mend was made: the list's place in the frame, and the command's in the list, if it
/// was a command that was left out. The toolkit names each list for the window it belongs to.
struct Place {
    int list = -1, command = -1;
    const char* window = nullptr;
};

#ifndef NDEBUG
std::atomic<unsigned> reported_kinds = 0;

/// The first time in the process that a mend of its kind is made.
void report(Mend kind, const Place& place) {
    const unsigned bit = 1U << static_cast<unsigned>(kind);
    // `fetch_or` returns the bits as they were before, so if several threads report the same kind
    // at once, just one of them finds its bit clear and writes the message.
    if ((reported_kinds.fetch_or(bit) & bit) != 0) return;
    // Built from the outside in, skipping what the place does not name. List 1 and command 3 of a
    // window called "Main" give: command 3 of list 1 (the toolkit's window "Main") of a frame.
    std::string where = "a frame";
    if (place.list >= 0) {
        const std::string window =
            place.window ? fmt::format(" (the toolkit's window \"{}\")", place.window) : "";
        where = fmt::format("list {}{} of a frame", place.list, window);
    }
    if (place.command >= 0) where = fmt::format("command {} of {}", place.command, where);
    log_error(fmt::format("drawing {}: {}", where, description_of(kind)));
}
#else
void report(Mend /*kind*/, const Place& /*place*/) {}
#endif

} // namespace

const char* description_of(Mend kind) {
    switch (kind) {
    case Mend::UnsoundFrame:
        return "its corner, size, scale or count of lists is unsound, and none of it is drawn";
    case Mend::UnsoundList:
        return "it is not there, or its buffers are not the sizes they say, and it is left out";
    case Mend::FarClip:
        return "its clip rectangle is not a number or too far away, and it is left out";
    case Mend::OtherTexture:
        return "it draws from a texture that is not the fonts', and is left out";
    case Mend::IndicesPastList:
        return "its indices or first vertex lie past its list's buffers, and it is left out";
    case Mend::VertexPastList:
        return "an index of it names a vertex past its list's, and it is left out";
    }
    // Reached only by a value that is none of the enumerators. As the switch has no default, a
    // compiler can warn when a new kind lacks its text.
    return "unknown";
}

#ifndef NDEBUG
void FrameCheck::forget_reports() {
    reported_kinds.store(0);
}
#endif

FrameCheck::Passed FrameCheck::check(const ImDrawData& frame) {
    Passed passed;
    if (!frame_is_sound(frame)) {
        passed.mends.add(Mend::UnsoundFrame);
        report(Mend::UnsoundFrame, {});
    } else if (all_sound(frame)) {
        passed.frame = &frame;
    } else {
        passed.frame = &repaired(frame, passed.mends);
    }
    return passed;
}

std::optional<Mend> FrameCheck::mend_for(const Placement& placement, const ImDrawList& list,
                                         const ImDrawCmd& command) const {
    // Must come first, or the tests below could drop a call-back over a clip rectangle, texture or
    // indices that it may not use.
    if (command.UserCallback) return {};
    const ImVec4& clip = command.ClipRect;
    if (!fits_int_scissor(placement.pixel_of({clip.x, clip.y})) ||
        !fits_int_scissor(placement.pixel_of({clip.z, clip.w})))
        return Mend::FarClip;
    // The first test that fails names the mend, so a command counts under one kind only. The scan
    // through the indices comes last, as it is the only test whose cost grows with the command.
    if (command.TextureId != fonts_) return Mend::OtherTexture;
    return mend_for_indices(list, command);
}

bool FrameCheck::all_sound(const ImDrawData& frame) const {
    const Placement placement(frame);
    for (const ImDrawList* const list : lists_of(frame)) {
        // The list's buffers have to be known sound before the loop below walks its commands and
        // `mend_for` reads its indices.
        if (!list_is_sound(list)) return false;
        for (const ImDrawCmd& command : list->CmdBuffer)
            if (mend_for(placement, *list, command)) return false;
    }
    return true;
}

const ImDrawData& FrameCheck::repaired(const ImDrawData& frame, Mends& mends) {
    const Placement placement(frame);
    // Brings over the corner, size and scale. The totals and the array of lists still describe the
    // whole frame, so they are counted and set afresh below.
    repaired_ = frame;
    repaired_.TotalIdxCount = 0;
    repaired_.TotalVtxCount = 0;
    shown_.clear();
    const std::span<ImDrawList* const> lists = lists_of(frame);
    for (int l = 0; l < std::ssize(lists); ++l) {
        const ImDrawList* const list = lists[l];
        if (!list_is_sound(list)) {
            mends.add(Mend::UnsoundList);
            report(Mend::UnsoundList, {.list = l});
            continue;
        }
        // `shown_.size()` is the next free place among the lists kept from earlier frames, and a
        // new list is made only when those run out. They are held by pointer so that the addresses
        // in `shown_` stay good when `lists_` grows.
        if (lists_.size() <= shown_.size()) lists_.push_back(std::make_unique<ImDrawList>(nullptr));
        ImDrawList& kept = *lists_[shown_.size()];
        kept._OwnerName = list->_OwnerName;
        // Empties the last frame's commands but keeps their memory.
        kept.CmdBuffer.resize(0);
        for (int c = 0; c < list->CmdBuffer.Size; ++c) {
            const ImDrawCmd& command = list->CmdBuffer[c];
            if (const std::optional<Mend> mend = mend_for(placement, *list, command)) {
                mends.add(*mend);
                report(*mend, {.list = l, .command = c, .window = list->_OwnerName});
            } else {
                kept.CmdBuffer.push_back(command);
            }
        }
        // A list with no commands left is not shown. Its place was not taken in `shown_`, so the
        // next list reuses the same copy.
        if (kept.CmdBuffer.empty()) continue;
        // The buffers are copied whole, even if some commands were dropped, because the offsets of
        // those that were kept count from the start of the buffers.
        copy_buffer(list->IdxBuffer, kept.IdxBuffer);
        copy_buffer(list->VtxBuffer, kept.VtxBuffer);
        shown_.push_back(&kept);
        repaired_.TotalIdxCount += kept.IdxBuffer.Size;
        repaired_.TotalVtxCount += kept.VtxBuffer.Size;
    }
    // Set only after the loop, since adding to `shown_` can move its storage and would leave an
    // earlier pointer dangling. For the same reason the result lasts only until the next repair.
    repaired_.CmdLists = shown_.data();
    repaired_.CmdListsCount = static_cast<int>(shown_.size());
    return repaired_;
}

} // namespace tavrin::window
