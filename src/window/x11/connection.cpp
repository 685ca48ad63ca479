/*
 * Opens an X connection with error hooks of its own, and reads and writes window properties
 * through Xlib. A read that fails and a property of another format both come back as an empty
 * container.
 */
#include "window/x11/connection.h"

#include <X11/Xlibint.h>

namespace tavrin::window::x11 {
namespace {

// Error codes fit in a byte, and 0 stands for success, so the hooks start at 1.
constexpr int ERROR_CODE_COUNT = 256;
// Counted in units of four bytes, so at most 4 MiB of a property are read.
constexpr long MAX_PROPERTY_WORDS = 1 << 20;

Bool discard_error(Display* /*display*/, XErrorEvent* /*error*/, xError* /*wire*/) {
    // False tells Xlib not to pass the error on to the error handler.
    return False;
}

/// Xlib hands out 32-bit values as longs, and 8-bit values as they are.
template <class Container>
Container read_property(Display* display, Window window, Atom property, int wanted_format) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long bytes_left = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, window, property, 0, MAX_PROPERTY_WORDS, False, AnyPropertyType,
                       &type, &format, &count, &bytes_left, &data);
    const auto items = adopt(reinterpret_cast<typename Container::value_type*>(data));
    // `items` frees the data on this path too, as Xlib may hand out memory even for a property
    // that is empty.
    if (!items || format != wanted_format) return {};
    return Container(items.get(), items.get() + count);
}

} // namespace

Connection connect() {
    Connection connection(XOpenDisplay(nullptr), XCloseDisplay);
    // Unlike XSetErrorHandler, these hooks belong to the one connection.
    for (int code = 1; connection && code < ERROR_CODE_COUNT; ++code)
        XESetWireToError(connection.get(), code, discard_error);
    return connection;
}

Atom atom(Display* display, const char* name) {
    return XInternAtom(display, name, False);
}

std::vector<unsigned long> read_words(Display* display, Window window, Atom property) {
    return read_property<std::vector<unsigned long>>(display, window, property, 32);
}

std::string read_bytes(Display* display, Window window, Atom property) {
    return read_property<std::string>(display, window, property, 8);
}

void write_word(Display* display, Window window, Atom property, Atom type, unsigned long value) {
    // For format 32 Xlib reads a whole long from this address, so the value has to be one, even
    // where a long has 64 bits.
    XChangeProperty(display, window, property, type, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value), 1);
}

} // namespace tavrin::window::x11
