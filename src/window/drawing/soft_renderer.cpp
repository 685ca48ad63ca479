#include "window/drawing/soft_renderer.h"

namespace tavrin::window {
namespace {

/// Of a picture larger than any screen's, nothing is drawn rather than everything being risked. No
/// X window is wider or higher than this either.
constexpr std::int64_t MOST_PIXELS = std::int64_t{1} << 26;
constexpr int LONGEST_SIDE = 1 << 15;

} // namespace

void SoftRenderer::load_fonts(const ImFontAtlas& fonts) {
    rasterizer_.load_fonts(fonts);
    redraw_all();
}

std::span<const PixelArea> SoftRenderer::draw(const ImDrawData& frame) {
    const PixelArea canvas = canvas_of(frame);
    if (canvas.right > LONGEST_SIDE || canvas.bottom > LONGEST_SIDE ||
        std::int64_t{canvas.right} * canvas.bottom > MOST_PIXELS)
        return {};
    if (canvas.right != picture_.width || canvas.bottom != picture_.height) {
        pixels_.assign(
            static_cast<std::size_t>(canvas.right) * static_cast<std::size_t>(canvas.bottom), 0);
        picture_ = {pixels_.data(), canvas.right, canvas.bottom, canvas.right};
        redraw_all();
    }
    const FrameChanges::Redraw redraw = changes_.compare(frame);
    for (const PixelArea& area : redraw.areas) Rasterizer::clear(picture_, area);
    if (!redraw.areas.empty()) rasterizer_.draw(*redraw.triangles, picture_);
    return redraw.areas;
}

} // namespace tavrin::window
