#pragma once

#include "support/eventually.h"
#include "support/sandbox.h"

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct _XDisplay;

namespace tavrin::test {

using WindowId = unsigned long;

/// An X server of one test's own, named by DISPLAY for as long as it lives, with a user at its
/// pointer and keyboard. When a call returns, the server has sent out the events that it causes.
class VirtualScreen {
public:
    /// The options go to Xvfb.
    explicit VirtualScreen(std::vector<std::string> options = {});
    ~VirtualScreen();

    _XDisplay* display() const { return display_; }

    /// A top-level window such as a host opens for an editor, on top of all others.
    WindowId open_frame(int width, int height);
    /// A window of the host's inside another, such as a toolkit makes, unmapped at first.
    WindowId open_inside(WindowId parent, int width, int height);
    void reparent(WindowId window, WindowId parent);
    void resize(WindowId window, int width, int height);
    void raise(WindowId window);
    /// As a host hides its window and shows it again, or a window manager its frame.
    void set_mapped(WindowId window, bool mapped);
    /// The colour that the server fills the window with when it loses its picture.
    void set_background(WindowId window, std::uint32_t rgb);
    /// As a window manager marks a top-level window that it has made an icon, or made whole.
    void set_iconic(WindowId window, bool iconic);
    void focus(WindowId window);
    void destroy(WindowId window);

    /// The window inside a frame; 0 if there is none.
    WindowId child_of(WindowId frame) const;
    std::pair<int, int> size_of(WindowId window) const;
    /// As 0xRRGGBB.
    std::uint32_t colour_at(WindowId window, int x, int y) const;
    /// All of a window's pixels, row by row.
    std::vector<std::uint32_t> picture_of(WindowId window) const;
    /// Fills a window with its background, as the server does when it loses its picture. Only
    /// with `expose` does the window hear of it.
    void clear(WindowId window, bool expose);

    void move_pointer(WindowId window, int x, int y);
    void set_button(unsigned number, bool down);
    void click(unsigned number);

    /// Keys go by the name of a symbol on them: "a", "Shift_L".
    void set_key(const char* symbol, bool down);
    void type(const char* symbol);
    /// Off at first, or a test that is held up would see repeats.
    void enable_auto_repeat();

private:
    pid_t server_ = 0;
    std::optional<ScopedVariable> name_;
    _XDisplay* display_ = nullptr;
};

} // namespace tavrin::test
