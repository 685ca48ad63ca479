#pragma once

#include <X11/Xlib.h>

#include <vector>

namespace tavrin::window::x11 {

/// Follows whether a window can be seen: whether it and every window around it are mapped, and
/// no window manager holds the host's window as an icon. A host may hide the window that holds
/// an editor and never say so. This knows from the events about the window and its ancestors,
/// so that asking costs no round trip to the server; only a change of ancestors, or of the
/// host's window's state, costs one.
class Viewability {
public:
    /// What the window itself has to select.
    static constexpr long EVENT_MASK = StructureNotifyMask;

    /// Asks the server how the ancestors stand, and follows them from then on. The window is
    /// taken as unmapped until it is mapped.
    Viewability(Display* display, Window window);

    /// Whether an event is one of those followed, which no one else needs. It makes no request,
    /// so that it can choose events while Xlib holds its queue.
    bool concerns(const XEvent& event) const;
    void read(const XEvent& event);

    bool viewable() const;

private:
    struct Ancestor {
        Window id;
        bool mapped;
        bool iconic;
    };

    void follow_ancestors();
    bool is_ancestor(Window id) const;
    Ancestor* ancestor(Window id);
    bool is_iconic(Window id) const;

    Display* display_;
    Window window_;
    Atom wm_state_;
    bool mapped_ = false;
    std::vector<Ancestor> ancestors_; ///< From the parent up, without the root.
};

} // namespace tavrin::window::x11
