/*
 * Draws ImGui frames with the OpenGL 3 backend, repeating only the parts that changed. `draw` fits
 * the canvas to the frame, lets the fingerprint mark the changed tiles, and then draws nothing,
 * the whole frame or some areas. The areas it returns can go to `show`, which copies them from the
 * canvas. The backend finds its state through the current ImGui context, so the methods that call
 * it make `toolkit_` current first.
 */
#include "window/gl_renderer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <utility>

namespace tavrin::window {
namespace {

/// Beyond this share of changed tiles, cutting the frame into parts saves too little to pay.
constexpr std::size_t WHOLE_FROM_PERCENT = 70;

/// In the renderer's own terms: rows from the bottom.
void scissor(const PixelArea& canvas, const PixelArea& area) {
    // OpenGL counts rows from the bottom: on a canvas 100 high, an area from row 10 to 30 starts
    // at 100 - 30 = 70.
    glScissor(area.left, canvas.bottom - area.bottom, area.right - area.left,
              area.bottom - area.top);
}

} // namespace

GlRenderer::GlRenderer(Target target) : toolkit_(ImGui::CreateContext()), target_(target) {}

std::unique_ptr<GlRenderer> GlRenderer::create(const char* glsl_version, Target target) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(target));
    ImGui::SetCurrentContext(renderer->toolkit_);
    // On failure the destructor still runs, and shuts the backend down only if its data is in the
    // IO.
    if (!ImGui_ImplOpenGL3_Init(glsl_version)) return nullptr;
    // The backend would otherwise make these in its `NewFrame`, which is not called here.
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    return renderer;
}

GlRenderer::~GlRenderer() {
    ImGui::SetCurrentContext(toolkit_);
    // The shutdown reads the backend's data from the context, so it comes before the context is
    // destroyed.
    if (ImGui::GetIO().BackendRendererUserData) ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(toolkit_);
}

void GlRenderer::load_fonts(ImFontAtlas& fonts) {
    ImGui::SetCurrentContext(toolkit_);
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    // The backend builds its texture from the current context's atlas, so the editor's is lent to
    // it for this one call. The context then gets its own back and does not hold on to the
    // editor's.
    ImFontAtlas* const own_fonts = std::exchange(ImGui::GetIO().Fonts, &fonts);
    ImGui_ImplOpenGL3_CreateFontsTexture();
    ImGui::GetIO().Fonts = own_fonts;
    redraw_all(); // the new texture may have the old one's name
}

// The span points into `changed_areas_`, so it holds only until the next call.
std::span<const PixelArea> GlRenderer::draw(ImDrawData& frame) {
    ImGui::SetCurrentContext(toolkit_);
    const PixelArea canvas = canvas_of(frame);
    changed_areas_.clear();
    if (canvas.empty()) return changed_areas_;
    if (target_ == Target::Canvas) {
        switch (canvas_.fit(canvas)) {
        case GlCanvas::Fit::Failed:
            // This frame is not compared, so the fingerprint no longer describes the last one
            // drawn.
            fingerprint_.forget();
            draw_whole(frame);
            changed_areas_.push_back(canvas);
            return changed_areas_;
        // A new canvas lacks the old picture. Forgetting before `compare` marks all tiles, so it
        // is filled whole.
        case GlCanvas::Fit::Replaced: fingerprint_.forget(); break;
        case GlCanvas::Fit::Kept: break;
        }
    }

    const TileGrid& changed = fingerprint_.compare(frame);
    const std::size_t count = changed.marked_count();
    if (count == 0) return changed_areas_;
    if (canvas_.exists()) canvas_.bind();
    // Of 200 tiles, 140 marked ones give 14000 >= 14000 and a whole frame, while 139 are drawn in
    // parts.
    if (!is_in_pixels(frame) || 100 * count >= WHOLE_FROM_PERCENT * changed.marked.size()) {
        draw_whole(frame);
        changed_areas_.push_back(canvas);
    } else {
        changed_areas_ = marked_areas(changed);
        draw_parts(frame, changed, changed_areas_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return changed_areas_;
}

void GlRenderer::show(std::span<const PixelArea> areas) const {
    if (canvas_.exists()) canvas_.show(areas);
}

void GlRenderer::draw_whole(ImDrawData& frame) {
    // `glClear` obeys the scissor test, which would leave old pixels outside its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(&frame);
}

void GlRenderer::draw_parts(ImDrawData& frame, const TileGrid& changed,
                            const std::vector<PixelArea>& areas) {
    const PixelArea canvas = canvas_of(frame);
    glEnable(GL_SCISSOR_TEST);
    for (const PixelArea& area : areas) {
        scissor(canvas, area);
        // Triangles are blended over what is there, so the old picture has to go first, but only
        // inside the areas to be redrawn.
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The backend takes a frame that it could change, and changes nothing.
    ImGui_ImplOpenGL3_RenderDrawData(
        const_cast<ImDrawData*>(&part_.cut(frame, changed, areas, fingerprint_)));
    // The backend puts the scissor test back as it found it, so it is still on here and would cut
    // later drawing.
    glDisable(GL_SCISSOR_TEST);
}

} // namespace tavrin::window
