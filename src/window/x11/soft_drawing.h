#pragma once

#include "window/drawing/soft_renderer.h"
#include "window/x11/drawing.h"

#include <X11/Xutil.h>

#include <memory>

namespace tavrin::window::x11 {

/// On the processor, shown with the core protocol's images: for where the OpenGL is itself
/// software, as on a machine or a remote desktop without a graphics card.
class SoftDrawing final : public Drawing {
public:
    /// Null unless the window's pixels are 8-bit red, green and blue in 32-bit words.
    static std::unique_ptr<SoftDrawing> open(Display* display, Window window);

    ~SoftDrawing() override;
    SoftDrawing(const SoftDrawing&) = delete;
    SoftDrawing& operator=(const SoftDrawing&) = delete;

    void load_fonts(ImFontAtlas& fonts) override { renderer_.load_fonts(fonts); }
    void draw(ImDrawData& frame) override;
    void picture_lost() override { lost_ = true; }

private:
    SoftDrawing(Display* display, Window window, const XWindowAttributes& attributes);
    void show(std::span<const PixelArea> areas);
    bool describe(const PixelImage& picture);

    Display* display_;
    Window window_;
    Visual* visual_;
    int depth_;
    GC context_;
    SoftRenderer renderer_;
    XImage image_{}; ///< The renderer's picture, as Xlib sends it.
    bool described_ = false;
    bool lost_ = false;
};

} // namespace tavrin::window::x11
