#pragma once

#include "window/drawing/partial_frame.h"
#include "window/drawing/tile_fingerprint.h"

#include <span>
#include <vector>

namespace tavrin::window {

/// Where a frame's picture differs from the last frame's, and what to draw there again: a
/// renderer that keeps its picture clears those areas and draws the triangles within them.
class FrameChanges {
public:
    struct Redraw {
        std::span<const PixelArea> areas; ///< None where the picture is as it was.
        /// The frame itself when it is drawn whole, or else the part of it that reaches the areas.
        const ImDrawData* triangles = nullptr;
    };

    /// Valid until the next call.
    Redraw compare(const ImDrawData& frame);

    /// So that the next frame is drawn whole.
    void forget() { fingerprint_.forget(); }

private:
    TileFingerprint fingerprint_;
    PartialFrame part_;
    std::vector<PixelArea> areas_;
};

} // namespace tavrin::window
