#pragma once

#include "window/drawing/gl_renderer.h"
#include "window/x11/drawing.h"
#include "window/x11/gl_context.h"

namespace tavrin::window::x11 {

/// On the graphics card, with OpenGL.
class GlDrawing final : public Drawing {
public:
    /// Null if the driver has no OpenGL 3.2 for the window.
    static std::unique_ptr<GlDrawing> open(Display* display, Window window, GLXFBConfig format);

    ~GlDrawing() override;
    GlDrawing(const GlDrawing&) = delete;
    GlDrawing& operator=(const GlDrawing&) = delete;

    void load_fonts(ImFontAtlas& fonts) override;
    void draw(ImDrawData& frame) override;
    void picture_lost() override { renderer_->redraw_all(); }

private:
    GlDrawing(Display* display, Window window, GLXFBConfig format);
    void show(std::span<const PixelArea> changed, const PixelArea& canvas);

    GlContext gl_;
    std::unique_ptr<GlRenderer> renderer_;
};

} // namespace tavrin::window::x11
