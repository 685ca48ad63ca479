#include "window/gl_renderer.h"

#include <GL/gl.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <utility>

namespace tavrin::window {

GlRenderer::GlRenderer() : toolkit_(ImGui::CreateContext()) {}

std::unique_ptr<GlRenderer> GlRenderer::create(const char* glsl_version) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer);
    ImGui::SetCurrentContext(renderer->toolkit_);
    if (!ImGui_ImplOpenGL3_Init(glsl_version)) return nullptr;
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    return renderer;
}

GlRenderer::~GlRenderer() {
    ImGui::SetCurrentContext(toolkit_);
    if (ImGui::GetIO().BackendRendererUserData) ImGui_ImplOpenGL3_Shutdown();
    ImGui::DestroyContext(toolkit_);
}

void GlRenderer::load_fonts(ImFontAtlas& fonts) {
    ImGui::SetCurrentContext(toolkit_);
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImFontAtlas* const own_fonts = std::exchange(ImGui::GetIO().Fonts, &fonts);
    ImGui_ImplOpenGL3_CreateFontsTexture();
    ImGui::GetIO().Fonts = own_fonts;
}

void GlRenderer::draw(ImDrawData& frame) {
    ImGui::SetCurrentContext(toolkit_);
    glClear(GL_COLOR_BUFFER_BIT);
    ImGui_ImplOpenGL3_RenderDrawData(&frame);
}

} // namespace tavrin::window
