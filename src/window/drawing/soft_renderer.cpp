#include "window/drawing/soft_renderer.h"

namespace tavrin::window {

void SoftRenderer::load_fonts(const ImFontAtlas& fonts) {
    rasterizer_.load_fonts(fonts);
    changes_.use_fonts(fonts.TexID);
}

std::span<const PixelArea> SoftRenderer::draw(const ImDrawData& frame) {
    const FrameChanges::Redraw redraw = changes_.compare(frame);
    if (redraw.areas.empty()) return {};
    // A frame of a new size comes drawn whole, as the fingerprint starts again at a new canvas.
    const PixelArea canvas = canvas_of(*redraw.whole);
    if (canvas.right != picture_.width || canvas.bottom != picture_.height) {
        pixels_.assign(
            static_cast<std::size_t>(canvas.right) * static_cast<std::size_t>(canvas.bottom), 0);
        picture_ = {pixels_.data(), canvas.right, canvas.bottom, canvas.right};
    }
    for (const PixelArea& area : redraw.areas) Rasterizer::clear(picture_, area);
    rasterizer_.draw(*redraw.triangles, picture_);
    return redraw.areas;
}

} // namespace tavrin::window
