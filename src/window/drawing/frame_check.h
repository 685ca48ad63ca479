#pragma once

#include "window/drawing/frame_geometry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tavrin::window {

/// The door of the drawing pipeline. A frame's draw data is checked here once, and everything that
/// follows (the fingerprint, the partial frame, both renderers) relies on what a frame that comes
/// out of it holds:
///
/// - its corner and scale are finite, the scale above zero, and its canvas has at most
///   `MOST_PIXELS` pixels, with no side longer than `LONGEST_SIDE`;
/// - each of its lists is there, with buffers of the sizes they say;
/// - each command that draws starts within its list's buffers and reads indices within them, each
///   naming a vertex within its list's from the command's first; its clip rectangle is finite and,
///   in pixels, within `FARTHEST_CLIP` of the canvas's corner, as the toolkit's OpenGL backend
///   needs; and its texture is the fonts'.
///
/// A call-back is passed on as it is: what it draws is its own.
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
        /// Whether commands or lists were left out; the frame is then a copy of the rest.
        bool repaired = false;
    };

    /// The frame itself when all of it is sound; else a copy of its sound lists and commands, valid
    /// until the next call.
    Passed check(const ImDrawData& frame);

private:
    bool command_is_sound(const Placement& placement, const ImDrawList& list,
                          const ImDrawCmd& command) const;
    bool all_sound(const ImDrawData& frame) const;
    const ImDrawData& repaired(const ImDrawData& frame);

    ImTextureID fonts_{};
    ImDrawData repaired_;
    std::vector<std::unique_ptr<ImDrawList>> lists_;
    std::vector<ImDrawList*> shown_;
};

} // namespace tavrin::window
