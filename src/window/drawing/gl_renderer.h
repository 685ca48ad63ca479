#pragma once

#include "window/drawing/frame_changes.h"
#include "window/drawing/gl_canvas.h"

#include <memory>
#include <span>

struct ImDrawData;
struct ImFontAtlas;
struct ImGuiContext;

namespace tavrin::window {

/// Draws the toolkit's frames with its OpenGL 3 backend, in the OpenGL context that is current.
/// The backend keeps its state in a toolkit context; having one of its own here leaves the
/// editor free to replace its context at any time.
///
/// A frame is drawn only where its triangles differ from the last frame's: an editor that shows the
/// same picture again draws nothing at all.
class GlRenderer {
public:
    enum class Target {
        /// A canvas that keeps the picture, for a window that has to be shown whole.
        Canvas,
        /// The window's back buffer, for a window that can show the areas drawn alone: only those
        /// have to be right.
        Window,
    };

    /// Null if the backend cannot work with the current OpenGL context.
    static std::unique_ptr<GlRenderer> create(const char* glsl_version, Target target);

    /// With its own OpenGL context current or with none, but never with another.
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void load_fonts(ImFontAtlas& fonts);

    /// Draws what changed, and answers where: nowhere if the picture is as it was. Without a
    /// canvas that the driver can make, the whole frame goes into the window's back buffer.
    std::span<const PixelArea> draw(const ImDrawData& frame);

    /// Copies areas of the canvas to the window's back buffer, to be shown.
    void show(std::span<const PixelArea> areas) const;

    /// After the window lost its picture, or the context its contents: the next frame is drawn
    /// whole. Needs no context.
    void redraw_all() { changes_.forget(); }

private:
    explicit GlRenderer(Target target);

    void draw_whole(const ImDrawData& frame);
    void draw_again(const FrameChanges::Redraw& redraw, const PixelArea& canvas);
    static void render(const ImDrawData& frame);

    ImGuiContext* toolkit_;
    Target target_;
    GlCanvas canvas_;
    FrameChanges changes_;
    PixelArea whole_;
};

} // namespace tavrin::window
