#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>
#include <vector>

namespace tavrin::window::x11 {

/// Owns memory that Xlib has handed out.
template <class T>
using XPtr = std::unique_ptr<T, decltype(&XFree)>;

template <class T>
XPtr<T> adopt(T* memory) {
    return {memory, XFree};
}

using Connection = std::unique_ptr<Display, decltype(&XCloseDisplay)>;

/// A connection of one's own, or null without a display. Its protocol errors never reach the
/// process's handler, which is the host's and by default exits: a request that fails does
/// nothing, and one with a reply says so. Closing it frees all that was made through it.
Connection connect();

Atom atom(Display* display, const char* name);

/// A property's 32-bit values or its bytes; empty if the window has no such property.
std::vector<unsigned long> read_words(Display* display, Window window, Atom property);
std::string read_bytes(Display* display, Window window, Atom property);

void write_word(Display* display, Window window, Atom property, Atom type, unsigned long value);

} // namespace tavrin::window::x11
