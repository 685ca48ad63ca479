#pragma once

#include "window/input.h"
#include "window/x11/event_clock.h"
#include "window/x11/keyboard.h"

#include <X11/Xlib.h>

#include <vector>

namespace tavrin::window::x11 {

/// Collects what the pointer and the keyboard do in one window, and follows its focus.
class InputReader {
public:
    static constexpr long EVENT_MASK = PointerMotionMask | ButtonPressMask | ButtonReleaseMask |
                                       EnterWindowMask | LeaveWindowMask | KeyPressMask |
                                       KeyReleaseMask | FocusChangeMask;

    InputReader(Display* display, Window window) : keyboard_(display, window) {}

    /// Events of other kinds are ignored. `scale` is pixels for each point, and `read_at` the
    /// window's time once the event has come from the server.
    void read(const XEvent& event, float scale, double read_at);

    std::vector<InputEvent> take_events();

private:
    template <class PointerEvent>
    void track_pointer(const PointerEvent& event, float scale);
    void read_button(const XButtonEvent& event);
    void read_leave(const XCrossingEvent& event);
    void set_modifiers(Modifiers modifiers);
    void lose_keyboard();
    template <class Action>
    void add(Action action) {
        events_.emplace_back(action, time_);
    }

    Keyboard keyboard_;
    EventClock clock_;
    double time_ = 0; ///< Of the event being read. One that carries no time follows the one before.
    Modifiers modifiers_;
    bool focused_ = false;
    std::vector<InputEvent> events_;
};

} // namespace tavrin::window::x11
