#include "window/x11/input_reader.h"

#include <optional>
#include <utility>

namespace tavrin::window::x11 {
namespace {

std::optional<Button> button_of(unsigned number) {
    switch (number) {
    case Button1: return Button::Left;
    case Button2: return Button::Middle;
    case Button3: return Button::Right;
    default: return std::nullopt;
    }
}

/// X reports each notch of a wheel as a click of one of four further buttons.
std::optional<Scrolled> notch_of(unsigned number) {
    switch (number) {
    case 4: return Scrolled{0, 1};
    case 5: return Scrolled{0, -1};
    case 6: return Scrolled{1, 0};
    case 7: return Scrolled{-1, 0};
    default: return std::nullopt;
    }
}

/// The server's time of the event, in milliseconds. Focus changes have none.
std::optional<Time> server_time_of(const XEvent& event) {
    switch (event.type) {
    case MotionNotify: return event.xmotion.time;
    case EnterNotify:
    case LeaveNotify: return event.xcrossing.time;
    case ButtonPress:
    case ButtonRelease: return event.xbutton.time;
    case KeyPress:
    case KeyRelease: return event.xkey.time;
    default: return std::nullopt;
    }
}

} // namespace

void InputReader::read(const XEvent& event, float scale, double read_at) {
    if (const std::optional<Time> stamp = server_time_of(event))
        time_ = clock_.window_time(static_cast<std::uint32_t>(*stamp), read_at);

    switch (event.type) {
    case MotionNotify: track_pointer(event.xmotion, scale); break;
    case EnterNotify: track_pointer(event.xcrossing, scale); break;
    case LeaveNotify: read_leave(event.xcrossing); break;
    case ButtonPress:
    case ButtonRelease:
        track_pointer(event.xbutton, scale);
        read_button(event.xbutton);
        break;
    case KeyPress:
    case KeyRelease:
        set_modifiers(modifiers_after(event.xkey));
        keyboard_.translate(event.xkey, time_, events_);
        break;
    case FocusIn: focused_ = event.xfocus.detail != NotifyPointer; break;
    case FocusOut: lose_keyboard(); break;
    default: break;
    }
}

std::vector<InputEvent> InputReader::take_events() {
    return std::exchange(events_, {});
}

template <class PointerEvent>
void InputReader::track_pointer(const PointerEvent& event, float scale) {
    set_modifiers(modifiers_in(event.state));
    add(PointerMoved{static_cast<float>(event.x) / scale, static_cast<float>(event.y) / scale});
}

void InputReader::read_button(const XButtonEvent& event) {
    const bool down = event.type == ButtonPress;
    if (const std::optional<Scrolled> notch = notch_of(event.button); notch && down) add(*notch);
    if (const std::optional<Button> button = button_of(event.button)) {
        add(ButtonChanged{*button, down});
        // No window manager gives the focus to a child window, and hosts pass on no keys.
        if (down) XSetInputFocus(event.display, event.window, RevertToParent, CurrentTime);
    }
}

void InputReader::read_leave(const XCrossingEvent& event) {
    // A drag goes on outside the window, and ends with a second leave event.
    if (event.state & (Button1Mask | Button2Mask | Button3Mask)) return;
    add(PointerLeft{});
    // While the host's window has the focus, keys come here only as long as the pointer does.
    if (!focused_) lose_keyboard();
}

void InputReader::set_modifiers(Modifiers modifiers) {
    if (std::exchange(modifiers_, modifiers) != modifiers) add(modifiers);
}

void InputReader::lose_keyboard() {
    focused_ = false;
    keyboard_.forget_held_keys();
    set_modifiers({});
    add(FocusLost{});
}

} // namespace tavrin::window::x11
