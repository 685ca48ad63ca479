/*
 * Draws frames through the toolkit's OpenGL 3 backend, limited to what `FrameChanges` finds
 * changed. `draw` compares the frame, picks the canvas or the window as its target, and renders
 * the whole or the changed areas; `show` then copies areas from the canvas, if there is one. The
 * backend finds its state through the current toolkit context, so this object's own is made
 * current before the backend is used.
 */
#include "window/drawing/gl_renderer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <utility>

namespace tavrin::window {
namespace {

/// In the renderer's own terms: rows from the bottom.
void scissor(const PixelArea& canvas, const PixelArea& area) {
    // OpenGL wants the lower left corner and a size: on a canvas 600 high, rows 50 to 80 become a
    // corner at 520 and a height of 30.
    glScissor(area.left, canvas.bottom - area.bottom, area.right - area.left,
              area.bottom - area.top);
}

} // namespace

GlRenderer::GlRenderer(Target target) : toolkit_(ImGui::CreateContext()), target_(target) {}

std::unique_ptr<GlRenderer> GlRenderer::create(const char* glsl_version, Target target) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(target));
    // `CreateContext` leaves a context that was already current in place, so the new one has to be
    // selected.
    ImGui::SetCurrentContext(renderer->toolkit_);
    if (!ImGui_ImplOpenGL3_Init(glsl_version)) return nullptr;
    // The backend would otherwise make these in its `NewFrame`, which this class does not call.
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    return renderer;
}

GlRenderer::~GlRenderer() {
    ImGui::SetCurrentContext(toolkit_);
    // Unset if the backend's start failed in `create`, where returning null runs this destructor.
    // The shutdown comes before the context goes, as it needs the state kept there.
    if (ImGui::GetIO().BackendRendererUserData) ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(toolkit_);
}

void GlRenderer::load_fonts(ImFontAtlas& fonts) {
    ImGui::SetCurrentContext(toolkit_);
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    // The backend uploads whichever atlas its context holds, so the caller's is lent for the
    // upload. Left there, it would be freed by `DestroyContext` in place of the context's own.
    ImFontAtlas* const own_fonts = std::exchange(ImGui::GetIO().Fonts, &fonts);
    ImGui_ImplOpenGL3_CreateFontsTexture();
    ImGui::GetIO().Fonts = own_fonts;
    // The upload sets `TexID`, so it is read afterwards.
    changes_.use_fonts(fonts.TexID);
}

std::span<const PixelArea> GlRenderer::draw(const ImDrawData& frame) {
    ImGui::SetCurrentContext(toolkit_);
    const FrameChanges::Redraw redraw = changes_.compare(frame);
    if (redraw.areas.empty()) return {};
    whole_ = canvas_of(*redraw.whole);
    // A window target never calls `fit`, so no canvas exists and the changed areas go to the
    // framebuffer already bound.
    switch (target_ == Target::Canvas ? canvas_.fit(whole_) : GlCanvas::Fit::Kept) {
    case GlCanvas::Fit::Failed:
        changes_.forget(); // so that all of it goes into the canvas, once there is one
        draw_whole(*redraw.whole);
        return std::span(&whole_, 1);
    case GlCanvas::Fit::Replaced:
        canvas_.bind();
        draw_whole(*redraw.whole);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // The span points at a member, which the next `draw` that finds a change overwrites.
        return std::span(&whole_, 1);
    case GlCanvas::Fit::Kept: break;
    }
    if (canvas_.exists()) canvas_.bind();
    draw_again(redraw, whole_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return redraw.areas;
}

void GlRenderer::show(std::span<const PixelArea> areas) const {
    if (canvas_.exists()) canvas_.show(areas);
}

void GlRenderer::draw_whole(const ImDrawData& frame) {
    // `glClear` obeys the scissor, so one left on would keep old pixels outside it.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    render(frame);
}

void GlRenderer::draw_again(const FrameChanges::Redraw& redraw, const PixelArea& canvas) {
    glEnable(GL_SCISSOR_TEST);
    // Each area is emptied first, or translucent shapes would blend over the last picture. The
    // triangles are held to the areas by their own clip rectangles, from which the backend sets
    // the scissor for each command.
    for (const PixelArea& area : redraw.areas) {
        scissor(canvas, area);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    render(*redraw.triangles);
    // The backend restores the scissor test as it found it, which is on.
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::render(const ImDrawData& frame) {
    // The backend takes a frame that it could change, and changes nothing.
    ImGui_ImplOpenGL3_RenderDrawData(const_cast<ImDrawData*>(&frame));
}

} // namespace tavrin::window
