#include "window/x11/gl_drawing.h"

namespace tavrin::window::x11 {

std::unique_ptr<GlDrawing> GlDrawing::open(Display* display, Window window, GLXFBConfig format) {
    std::unique_ptr<GlDrawing> drawing(new GlDrawing(display, window, format));
    return drawing->renderer_ ? std::move(drawing) : nullptr;
}

GlDrawing::GlDrawing(Display* display, Window window, GLXFBConfig format)
    : gl_(display, window, format) {
    if (const auto current = gl_.enter())
        renderer_ = GlRenderer::create(GlContext::GLSL_VERSION, gl_.can_show_parts()
                                                                    ? GlRenderer::Target::Window
                                                                    : GlRenderer::Target::Canvas);
}

GlDrawing::~GlDrawing() {
    // The window may be gone, and drivers do not survive binding one that is. What the renderer
    // has made goes with the context anyway.
    const auto none = gl_.enter_none();
    renderer_.reset();
}

void GlDrawing::load_fonts(ImFontAtlas& fonts) {
    if (const auto current = gl_.enter()) renderer_->load_fonts(fonts);
}

void GlDrawing::draw(ImDrawData& frame) {
    if (const auto current = gl_.enter()) {
        show(renderer_->draw(frame), canvas_of(frame));
    } else {
        renderer_->redraw_all(); // whatever the context held may be gone
    }
}

/// Copying a few small areas to the screen costs far less than a swap of the whole, which software
/// OpenGL does by copying every pixel. A whole new picture is swapped, as only a swap makes the
/// driver take up a new size of the window.
void GlDrawing::show(std::span<const PixelArea> changed, const PixelArea& canvas) {
    if (changed.empty()) return;
    if (!gl_.can_show_parts() || changed.front() == canvas) {
        renderer_->show(std::span(&canvas, 1));
        gl_.swap_buffers();
        return;
    }
    renderer_->show(changed);
    for (const PixelArea& area : changed)
        gl_.show_part(area.left, area.top, area.right, area.bottom, canvas.bottom);
}

} // namespace tavrin::window::x11
