#pragma once

#include "window/input.h"

#include <X11/Xlib.h>

#include <bitset>
#include <memory>
#include <type_traits>
#include <vector>

namespace tavrin::window::x11 {

/// Turns one window's key events into keys and text.
class Keyboard {
public:
    Keyboard(Display* display, Window window);

    /// Both for presses and for releases. `time` is the event's on the window's clock.
    void translate(XKeyEvent event, double time, std::vector<InputEvent>& out);

    /// For when the releases of the keys that are down will go to another window.
    void forget_held_keys() { held_.reset(); }

private:
    std::string text_of(XKeyEvent press);

    std::unique_ptr<std::remove_pointer_t<XIM>, decltype(&XCloseIM)> method_;
    std::unique_ptr<std::remove_pointer_t<XIC>, decltype(&XDestroyIC)> context_;
    std::bitset<256> held_; ///< By key code.
};

/// The modifiers in the state field of an event, which tells how things stood before it.
Modifiers modifiers_in(unsigned state);
Modifiers modifiers_after(XKeyEvent event);

} // namespace tavrin::window::x11
