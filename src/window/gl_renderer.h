#pragma once

#include <memory>

struct ImDrawData;
struct ImFontAtlas;
struct ImGuiContext;

namespace tavrin::window {

/// Draws the toolkit's frames with its OpenGL 3 backend, in the OpenGL context that is current.
/// The backend keeps its state in a toolkit context; having one of its own here leaves the
/// editor free to replace its context at any time.
class GlRenderer {
public:
    /// Null if the backend cannot work with the current OpenGL context.
    static std::unique_ptr<GlRenderer> create(const char* glsl_version);

    /// With its own OpenGL context current or with none, but never with another.
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void load_fonts(ImFontAtlas& fonts);
    void draw(ImDrawData& frame);

private:
    GlRenderer();

    ImGuiContext* toolkit_;
};

} // namespace tavrin::window
