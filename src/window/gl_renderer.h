#pragma once

#include "window/gl_canvas.h"
#include "window/partial_frame.h"
#include "window/tile_fingerprint.h"

#include <memory>
#include <span>
#include <vector>

struct ImDrawData;
struct ImFontAtlas;
struct ImGuiContext;

namespace tavrin::window {

/// Draws the toolkit's frames with its OpenGL 3 backend, in the OpenGL context that is current.
/// The backend keeps its state in a toolkit context; having one of its own here leaves the
/// editor free to replace its context at any time.
///
/// A frame is drawn into a canvas that keeps the picture, and only where its triangles differ from
/// the last frame's: an editor that shows the same picture again draws nothing at all.
class GlRenderer {
public:
    /// Null if the backend cannot work with the current OpenGL context.
    static std::unique_ptr<GlRenderer> create(const char* glsl_version);

    /// With its own OpenGL context current or with none, but never with another.
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void load_fonts(ImFontAtlas& fonts);

    /// Draws what changed, and answers where: nowhere if the picture is as it was. Without a
    /// canvas, the whole frame goes straight into the window's back buffer.
    std::span<const PixelArea> draw(ImDrawData& frame);

    /// Copies areas of the picture to the window's back buffer, to be shown.
    void show(std::span<const PixelArea> areas) const;

    /// After the window lost its picture, or the context its contents: the next frame is drawn
    /// whole. Needs no context.
    void redraw_all() { fingerprint_.forget(); }

private:
    GlRenderer();

    void draw_whole(ImDrawData& frame);
    void draw_parts(ImDrawData& frame, const TileGrid& changed,
                    const std::vector<PixelArea>& areas);

    ImGuiContext* toolkit_;
    GlCanvas canvas_;
    TileFingerprint fingerprint_;
    PartialFrame part_;
    std::vector<PixelArea> changed_areas_;
};

} // namespace tavrin::window
