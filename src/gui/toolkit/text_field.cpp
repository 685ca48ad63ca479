#include "gui/toolkit/text_field.h"

#include "gui/toolkit/pixels.h"

#include <imgui_stdlib.h>

namespace tavrin::gui {
namespace {

constexpr float PADDING = 7;
constexpr const char* NO_LABEL = "##text";

/// The toolkit keeps a field's history when its text is replaced, and aborts on undoing an edit
/// that lies beyond the end of the new text.
constexpr ImGuiInputTextFlags FLAGS =
    ImGuiInputTextFlags_EnterReturnsTrue | ImGuiInputTextFlags_NoUndoRedo;

bool anything_in_use() {
    return ImGui::IsAnyItemActive() || ImGui::IsMouseDown(0) ||
           ImGui::IsPopupOpen(ImGuiID{0}, ImGuiPopupFlags_AnyPopup);
}

} // namespace

TextFieldResponse text_field(const Ui& ui, Id id, Rect rect, std::string& text, Focus focus,
                             std::string_view hint) {
    ui.fill(rect, WELL, CONTROL_RADIUS);
    if (text.empty()) ui.text_in(rect.shrunk(PADDING, 0), LEFT, hint, {BODY_TEXT_SIZE, TEXT_MUTED});

    const float scale = ui.scale();
    const ImRect bounds = to_pixels(rect, scale);
    ImFont* const font = ui.fonts().face(Family::Sans, BODY_TEXT_SIZE).font;
    ImGui::PushOverrideID(id.hash());
    ImGui::PushFont(font);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        {PADDING * scale, std::floor((bounds.GetHeight() - font->FontSize) / 2)});
    ImGui::SetCursorScreenPos(bounds.Min);
    ImGui::SetNextItemWidth(bounds.GetWidth());
    // The toolkit's public request for the focus takes two frames, in which keys would play notes.
    if (focus == Focus::Take && !anything_in_use())
        ImGui::GetCurrentContext()->NavActivateInputId = ImGui::GetID(NO_LABEL);

    TextFieldResponse response;
    response.submitted = ImGui::InputText(NO_LABEL, &text, FLAGS);
    response.focused = ImGui::IsItemActive();
    const bool hovered = ImGui::IsItemHovered();
    response.double_clicked = hovered && ImGui::IsMouseDoubleClicked(0);
    ImGui::PopStyleVar();
    ImGui::PopFont();
    ImGui::PopID();

    const Color idle = hovered ? HOVERED_OUTLINE : OUTLINE;
    ui.outline(rect, response.focused ? CYAN : idle, CONTROL_RADIUS);
    return response;
}

} // namespace tavrin::gui
