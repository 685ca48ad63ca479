#pragma once

#include "window/drawing/frame_check.h"
#include "window/drawing/partial_frame.h"
#include "window/drawing/tile_fingerprint.h"

#include <span>
#include <vector>

namespace tavrin::window {

/// Where a frame's picture differs from the last frame's, and what to draw there again: a
/// renderer that keeps its picture clears those areas and draws the triangles within them. This is
/// where frames enter the pipeline, and where their draw data is checked.
class FrameChanges {
public:
    struct Redraw {
        std::span<const PixelArea> areas; ///< None where the picture is as it was.
        /// The frame itself when it is drawn whole, or else the part of it that reaches the areas.
        const ImDrawData* triangles = nullptr;
        /// All of the frame as it passed the check, for a renderer that has to draw all of it.
        const ImDrawData* whole = nullptr;
    };

    /// Valid until the next call. A frame that fails the check is drawn whole from what is sound
    /// in it, or not at all.
    Redraw compare(const ImDrawData& frame);

    /// The texture that frames draw from from now on. As it may have the last one's name, the
    /// next frame is drawn whole.
    void use_fonts(ImTextureID texture) {
        check_.use_fonts(texture);
        forget();
    }

    /// So that the next frame is drawn whole.
    void forget() { fingerprint_.forget(); }

private:
    FrameCheck check_;
    TileFingerprint fingerprint_;
    PartialFrame part_;
    std::vector<PixelArea> areas_;
};

} // namespace tavrin::window
