#include "gui/surface.h"

#include "gui/synth_app.h"
#include "gui/toolkit/input_feed.h"
#include "gui/toolkit/layers.h"
#include "gui/toolkit/pixels.h"

#include <algorithm>

namespace tavrin::gui {
namespace {

/// The toolkit aborts unless time moves forward.
constexpr double MIN_TIME_STEP = 1e-5;

/// Makes a context the toolkit's current one until the end of the scope.
class CurrentContext {
public:
    explicit CurrentContext(ImGuiContext* context) { ImGui::SetCurrentContext(context); }
    ~CurrentContext() { ImGui::SetCurrentContext(previous_); }
    CurrentContext(const CurrentContext&) = delete;
    CurrentContext& operator=(const CurrentContext&) = delete;

private:
    ImGuiContext* previous_ = ImGui::GetCurrentContext();
};

/// Of the toolkit's own look, only the text and the selection in a text field are ever seen.
void apply_theme(ImGuiStyle& style) {
    style.WindowPadding = {0, 0};
    style.WindowMinSize = {1, 1};
    style.WindowBorderSize = 0;
    style.PopupBorderSize = 0;
    style.CircleTessellationMaxError = 0.1F;
    for (ImVec4& color : style.Colors) color = {};
    style.Colors[ImGuiCol_Text] = ImColor(packed(TEXT));
    style.Colors[ImGuiCol_TextSelectedBg] = ImColor(packed(SELECTION));
}

ImGuiContext* create_context(float scale) {
    const CurrentContext none(nullptr); // so that the new context becomes the current one
    ImGuiContext* const context = ImGui::CreateContext();
    context->IO.IniFilename = nullptr;
    context->IO.LogFilename = nullptr;
    context->IO.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    configure_input(context->IO, scale);
    apply_theme(context->Style);
    return context;
}

/// The time of the last of the events that says when it happened. Double clicks and hover delays
/// then go by the user's own timing, not by when frames came, and work as well in a host that
/// draws a few frames a second.
double time_of(std::span<const window::InputEvent> events, double otherwise) {
    const auto stamped =
        std::find_if(events.rbegin(), events.rend(),
                     [](const window::InputEvent& event) { return event.time.has_value(); });
    return stamped == events.rend() ? otherwise : *stamped->time;
}

} // namespace

void Surface::ContextDeleter::operator()(ImGuiContext* context) const {
    const CurrentContext current(context);
    ImGui::DestroyContext(context);
}

Surface::Surface(float scale)
    : context_(create_context(scale)), fonts_(*context_->IO.Fonts, scale) {}

ImFontAtlas& Surface::atlas() const {
    return *context_->IO.Fonts;
}

Surface::Frame Surface::frame(SynthApp& app, const window::FrameInput& input) {
    const CurrentContext current(context_.get());
    app.begin_frame(input);

    // The toolkit sees only the state of the buttons and keys, so the editor is drawn again for
    // each change of them: the briefest click counts, where and when it happened.
    Frame result;
    std::span<const window::InputEvent> events = input.events;
    do {
        const std::span<const window::InputEvent> rest =
            feed_input(context_->IO, events, fonts_.scale());
        const std::span<const window::InputEvent> taken = events.first(events.size() - rest.size());
        const Frame pass = draw(app, input, time_of(taken, input.time));
        events = rest;
        result.draw_data = pass.draw_data;
        if (pass.requested_size) result.requested_size = pass.requested_size;
    } while (!events.empty());
    return result;
}

Surface::Frame Surface::draw(SynthApp& app, const window::FrameInput& input, double time) {
    ImGuiIO& io = context_->IO;
    const Rect screen{0, 0, std::max(1.0F, input.width), std::max(1.0F, input.height)};
    io.DisplaySize = to_pixels(screen, fonts_.scale()).Max;
    const double step = std::max(MIN_TIME_STEP, time - time_);
    io.DeltaTime = static_cast<float>(step);
    time_ += step;

    Frame result;
    ImGui::NewFrame();
    try {
        root_layer(fonts_, memo_, [&](const Ui& ui, Rect area) {
            app.draw(ui, area);
            result.requested_size = corner_handle(ui, area, MIN_SIZE);
            app.end_frame(ui, input);
        });
    } catch (...) {
        ImGui::EndFrame(); // or the next frame would abort
        throw;
    }
    ImGui::Render();
    memo_.end_frame();
    result.draw_data = ImGui::GetDrawData();
    return result;
}

} // namespace tavrin::gui
