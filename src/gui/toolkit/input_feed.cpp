#include "gui/toolkit/input_feed.h"

#include <imgui.h>

#include <cfloat>
#include <utility>

namespace tavrin::gui {
namespace {

using namespace window;

/// What a text field needs. Escape and Tab are left out: the toolkit would undo the typing, and
/// move the focus.
constexpr std::pair<ImGuiKey, Key> EDITING_KEYS[] = {
    {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_Home, Key::Home},      {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},  {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Enter, Key::Enter},    {ImGuiKey_A, Key{'a'}},
    {ImGuiKey_C, Key{'c'}},          {ImGuiKey_V, Key{'v'}},
    {ImGuiKey_X, Key{'x'}},
};

struct Feeder {
    void operator()(PointerMoved to) const { io.MousePos = {to.x * scale, to.y * scale}; }
    void operator()(PointerLeft) const { io.MousePos = {-FLT_MAX, -FLT_MAX}; }
    void operator()(Scrolled by) const { io.MouseWheel += by.y; }
    void operator()(KeyChanged key) const { io.KeysDown[static_cast<int>(key.key)] = key.down; }
    void operator()(const TextEntered& text) const { io.AddInputCharactersUTF8(text.utf8.c_str()); }
    void operator()(FocusLost) const { io.ClearInputKeys(); }
    void operator()(ButtonChanged change) const {
        if (change.button == Button::Left) io.MouseDown[0] = change.down;
    }
    void operator()(Modifiers held) const {
        io.KeyShift = held.shift;
        io.KeyCtrl = held.command;
        io.KeyAlt = held.alt;
    }

    ImGuiIO& io;
    float scale;
};

bool needs_own_frame(const InputAction& action) {
    if (const auto* key = std::get_if<KeyChanged>(&action)) return !key->repeat;
    return std::holds_alternative<ButtonChanged>(action) ||
           std::holds_alternative<TextEntered>(action);
}

/// The toolkit sees only how things stand at the end of a frame: which buttons and keys are down,
/// and where the pointer is, which is where the wheel's notches go.
bool waits_for_next_frame(const InputAction& action, std::span<const InputEvent> taken) {
    if (taken.empty()) return false;
    if (needs_own_frame(action) || needs_own_frame(taken.front().what)) return true;
    return std::holds_alternative<Scrolled>(taken.back().what) &&
           !std::holds_alternative<Scrolled>(action);
}

} // namespace

void configure_input(ImGuiIO& io, float scale) {
    for (const auto& [role, key] : EDITING_KEYS) io.KeyMap[role] = static_cast<int>(key);
    io.MouseDoubleClickMaxDist *= scale;
}

std::span<const InputEvent> feed_input(ImGuiIO& io, std::span<const InputEvent> events,
                                       float scale) {
    std::size_t taken = 0;
    for (const InputEvent& event : events) {
        if (waits_for_next_frame(event.what, events.first(taken))) break;
        std::visit(Feeder{io, scale}, event.what);
        ++taken;
    }
    return events.subspan(taken);
}

} // namespace tavrin::gui
