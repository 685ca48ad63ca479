#pragma once

#include "window/drawing/frame_geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace tavrin::window {

/// A kind of mend that the check makes, named for what it found wrong in a frame and left out.
enum class Mend : std::uint8_t {
    UnsoundFrame,    ///< Its own corner, size, scale or lists: none of it is drawn.
    UnsoundList,     ///< A list that is not there, or whose buffers are not the sizes they say.
    FarClip,         ///< A clip rectangle that is not a number, or too far for the renderer.
    OtherTexture,    ///< A texture that is not the fonts'.
    IndicesPastList, ///< A command's indices, or its first vertex, past its list's buffers.
    VertexPastList,  ///< An index that names a vertex past its list's.
};
inline constexpr int MEND_KINDS = static_cast<int>(Mend::VertexPastList) + 1;

/// What a mend of the kind leaves out, for a developer to read.
const char* description_of(Mend kind);

/// Some kinds of mend.
class Mends {
public:
    void add(Mend kind) { bits_ |= bit(kind); }
    bool has(Mend kind) const { return (bits_ & bit(kind)) != 0; }
    bool any() const { return bits_ != 0; }
    bool operator==(const Mends&) const = default;

private:
    static unsigned bit(Mend kind) { return 1U << static_cast<unsigned>(kind); }

    unsigned bits_ = 0;
};

/// The door of the drawing pipeline. A frame's draw data is checked here once, and everything that
/// follows (the fingerprint, the partial frame, both renderers) relies on what a frame that comes
/// out of it holds:
///
/// - its corner and scale are finite, the scale above zero, and its canvas has at most
///   `MOST_PIXELS` pixels, with no side longer than `LONGEST_SIDE`;
/// - each of its lists is there, with buffers of the sizes they say;
/// - each command that draws starts within its list's buffers and reads indices within them, each
///   naming a vertex within its list's from the command's first; its clip rectangle is finite and,
///   in pixels, within `INT_SCISSOR_REACH` of the canvas's corner, as the toolkit's OpenGL backend
///   needs; and its texture is the fonts'.
///
/// A call-back is passed on as it is: what it draws is its own.
///
/// What fails is left out and the rest is drawn, so a widget that draws wrongly just goes missing
/// from the picture. The checked build therefore writes to the error log the first mend of each
/// kind in the process, naming the list, its window and the command: once, as a faulty widget is
/// faulty in every frame, and every window of every instance, and each of a fuzzer's many
/// renderers, would repeat it. The release build writes nothing.
class FrameCheck {
public:
    /// A picture larger than any screen's is not drawn at all, rather than everything being risked.
    /// No X window is wider or higher than this either.
    static constexpr std::int64_t MOST_PIXELS = std::int64_t{1} << 26;
    static constexpr int LONGEST_SIDE = 1 << 15;

    /// The only texture that commands may draw from.
    void use_fonts(ImTextureID texture) { fonts_ = texture; }

    struct Passed {
        /// Null if the frame itself is unsound, and cannot be drawn.
        const ImDrawData* frame = nullptr;
        /// What was wrong with it, and left out.
        Mends mends;

        /// Whether commands or lists were left out; the frame is then a copy of the rest.
        bool repaired() const { return frame && mends.any(); }
    };

    /// The frame itself when all of it is sound; else a copy of its sound lists and commands, valid
    /// until the next call.
    Passed check(const ImDrawData& frame);

#ifndef NDEBUG
    /// For the tests of the checked build: the next mend of each kind is reported again.
    static void forget_reports();
#endif

private:
    std::optional<Mend> mend_for(const Placement& placement, const ImDrawList& list,
                                 const ImDrawCmd& command) const;
    bool all_sound(const ImDrawData& frame) const;
    const ImDrawData& repaired(const ImDrawData& frame, Mends& mends);

    ImTextureID fonts_{};
    ImDrawData repaired_;
    std::vector<std::unique_ptr<ImDrawList>> lists_;
    std::vector<ImDrawList*> shown_;
};

} // namespace tavrin::window
