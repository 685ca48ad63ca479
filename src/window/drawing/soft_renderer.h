#pragma once

#include "window/drawing/frame_changes.h"
#include "window/drawing/rasterizer.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tavrin::window {

/// Draws the toolkit's frames on the processor into a picture that it keeps, only where they
/// differ from the last frame: for where OpenGL would itself run on the processor, at a far higher
/// cost.
class SoftRenderer {
public:
    /// Copies the atlas, which frames built from then on draw their text from.
    void load_fonts(const ImFontAtlas& fonts);

    /// Draws what changed, and answers where: nowhere if the picture is as it was.
    std::span<const PixelArea> draw(const ImDrawData& frame);

    /// The last frame's; its pixels stay where they are until the size of the frames changes.
    const PixelImage& picture() const { return picture_; }

    /// So that the next frame is drawn whole.
    void redraw_all() { changes_.forget(); }

private:
    Rasterizer rasterizer_;
    FrameChanges changes_;
    std::vector<std::uint32_t> pixels_;
    PixelImage picture_;
};

} // namespace tavrin::window
