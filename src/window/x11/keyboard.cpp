#include "window/x11/keyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <array>
#include <optional>

namespace tavrin::window::x11 {
namespace {

/// Xlib's built-in input method knows dead keys and Compose, gives UTF-8 in any locale and answers
/// at once. The desktop's, which the host may have chosen, could hold back or swallow notes.
XIM open_built_in_method(Display* display) {
    const char* const chosen = XSetLocaleModifiers(nullptr);
    if (!chosen) return XOpenIM(display, nullptr, nullptr, nullptr);

    const std::string hosts_choice = chosen;
    XSetLocaleModifiers("@im=none");
    XIM method = XOpenIM(display, nullptr, nullptr, nullptr);
    XSetLocaleModifiers(hosts_choice.c_str());
    return method;
}

XIC open_context(XIM method, Window window) {
    if (!method) return nullptr;
    return XCreateIC(method, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow,
                     window, XNFocusWindow, window, nullptr);
}

std::optional<Key> key_named(KeySym symbol) {
    if (symbol >= XK_space && symbol <= XK_asciitilde) return static_cast<Key>(symbol);
    switch (symbol) {
    case XK_Escape: return Key::Escape;
    case XK_Return:
    case XK_KP_Enter: return Key::Enter;
    case XK_Tab: return Key::Tab;
    case XK_BackSpace: return Key::Backspace;
    case XK_Delete: return Key::Delete;
    case XK_Left: return Key::Left;
    case XK_Right: return Key::Right;
    case XK_Up: return Key::Up;
    case XK_Down: return Key::Down;
    case XK_Home: return Key::Home;
    case XK_End: return Key::End;
    case XK_Page_Up: return Key::PageUp;
    case XK_Page_Down: return Key::PageDown;
    default: return std::nullopt;
    }
}

/// The key by its unshifted symbol in the first of the user's layouts that has a name for it. So
/// the letters play while a Cyrillic layout is on, and a release always matches its press.
std::optional<Key> key_of(const XKeyEvent& event) {
    const auto code = static_cast<KeyCode>(event.keycode);
    for (int layout = 0; layout < XkbNumKbdGroups; ++layout)
        if (const auto key = key_named(XkbKeycodeToKeysym(event.display, code, layout, 0)))
            return key;
    return std::nullopt;
}

unsigned modifier_mask_of(KeySym symbol) {
    switch (symbol) {
    case XK_Shift_L:
    case XK_Shift_R: return ShiftMask;
    case XK_Control_L:
    case XK_Control_R: return ControlMask;
    case XK_Alt_L:
    case XK_Alt_R: return Mod1Mask;
    default: return 0;
    }
}

/// A press that the method takes gives no text. When it ends a sequence, the method puts a press
/// of key code 0 at the head of the queue, and that one does.
std::string composed_text(XIC context, const XKeyEvent& press) {
    XEvent event{.xkey = press};
    if (XFilterEvent(&event, None)) return {};
    std::array<char, 64> buffer{};
    Status status = 0;
    Xutf8LookupString(context, &event.xkey, buffer.data(), buffer.size() - 1, nullptr, &status);
    return buffer.data();
}

/// For a locale that Xlib does not know, and has no input method for.
std::string ascii_text(XKeyEvent press) {
    KeySym symbol = NoSymbol;
    XLookupString(&press, nullptr, 0, &symbol, nullptr);
    return symbol <= XK_asciitilde ? std::string(1, static_cast<char>(symbol)) : "";
}

bool is_control_character(unsigned char byte) {
    return byte < ' ' || byte == 0x7F;
}

} // namespace

Keyboard::Keyboard(Display* display, Window window)
    : method_(open_built_in_method(display), XCloseIM),
      context_(open_context(method_.get(), window), XDestroyIC) {
    // Auto-repeat then sends presses only, instead of a release before each.
    XkbSetDetectableAutoRepeat(display, True, nullptr);
}

void Keyboard::translate(XKeyEvent event, double time, std::vector<InputEvent>& out) {
    const bool down = event.type == KeyPress;
    const bool was_down = held_[event.keycode];
    held_[event.keycode] = down;

    if (const std::optional<Key> key = key_of(event); key && (down || was_down))
        out.emplace_back(KeyChanged{*key, down, down && was_down}, time);
    if (std::string text = down ? text_of(event) : ""; !text.empty())
        out.emplace_back(TextEntered{std::move(text)}, time);
}

std::string Keyboard::text_of(XKeyEvent press) {
    std::string text = context_ ? composed_text(context_.get(), press) : ascii_text(press);
    if (modifiers_in(press.state).command || is_control_character(text[0])) return {};
    return text;
}

Modifiers modifiers_after(XKeyEvent event) {
    const unsigned mask = modifier_mask_of(XLookupKeysym(&event, 0));
    return modifiers_in(event.type == KeyPress ? event.state | mask : event.state & ~mask);
}

Modifiers modifiers_in(unsigned state) {
    return {.shift = (state & ShiftMask) != 0,
            .command = (state & ControlMask) != 0,
            .alt = (state & Mod1Mask) != 0};
}

} // namespace tavrin::window::x11
