#include "window/x11/viewability.h"

#include "window/x11/connection.h"

#include <X11/Xutil.h>

#include <algorithm>

namespace tavrin::window::x11 {
namespace {

/// Selected on each ancestor. This connection's choice of events is its own, so the host's stays
/// as it was.
constexpr long ANCESTOR_EVENT_MASK = StructureNotifyMask | PropertyChangeMask;

bool is_about_structure(int type) {
    switch (type) {
    case MapNotify:
    case UnmapNotify:
    case ReparentNotify:
    case DestroyNotify:
    case ConfigureNotify:
    case GravityNotify:
    case CirculateNotify: return true;
    default: return false;
    }
}

bool is_mapped(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) != 0 &&
           attributes.map_state != IsUnmapped;
}

} // namespace

Viewability::Viewability(Display* display, Window window)
    : display_(display), window_(window), wm_state_(atom(display, "WM_STATE")) {
    follow_ancestors();
}

// For the window selected on, the field that `xany.window` reads is the one that names it.
bool Viewability::concerns(const XEvent& event) const {
    const Window about = event.xany.window;
    if (event.type == PropertyNotify) return is_ancestor(about);
    return is_about_structure(event.type) && (about == window_ || is_ancestor(about));
}

void Viewability::read(const XEvent& event) {
    // A client may send any event; only the server's own say that something was mapped.
    const bool from_server = event.xany.send_event == False;
    switch (event.type) {
    case MapNotify:
    case UnmapNotify: {
        const Window changed = event.type == MapNotify ? event.xmap.window : event.xunmap.window;
        if (!from_server) break;
        if (changed == window_) mapped_ = event.type == MapNotify;
        if (Ancestor* const around = ancestor(changed)) around->mapped = event.type == MapNotify;
        break;
    }
    case ReparentNotify: follow_ancestors(); break;
    case PropertyNotify:
        if (Ancestor* const around = ancestor(event.xproperty.window);
            around && event.xproperty.atom == wm_state_)
            around->iconic = is_iconic(around->id);
        break;
    default: break;
    }
}

bool Viewability::viewable() const {
    return mapped_ && std::ranges::all_of(ancestors_, [](const Ancestor& around) {
               return around.mapped && !around.iconic;
           });
}

/// Selecting the events comes before asking, so that no change falls between the two.
void Viewability::follow_ancestors() {
    for (const Ancestor& former : ancestors_) XSelectInput(display_, former.id, NoEventMask);
    ancestors_.clear();

    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned count = 0;
    for (Window child = window_; XQueryTree(display_, child, &root, &parent, &children, &count);
         child = parent) {
        XFree(children);
        if (parent == root || parent == None) break;
        XSelectInput(display_, parent, ANCESTOR_EVENT_MASK);
        ancestors_.push_back({parent, is_mapped(display_, parent), is_iconic(parent)});
    }
}

bool Viewability::is_ancestor(Window id) const {
    return std::ranges::find(ancestors_, id, &Ancestor::id) != ancestors_.end();
}

Viewability::Ancestor* Viewability::ancestor(Window id) {
    const auto found = std::ranges::find(ancestors_, id, &Ancestor::id);
    return found == ancestors_.end() ? nullptr : &*found;
}

/// A window manager says so in the state it keeps on the host's top-level window.
bool Viewability::is_iconic(Window id) const {
    const std::vector<unsigned long> state = read_words(display_, id, wm_state_);
    return !state.empty() && state.front() == IconicState;
}

} // namespace tavrin::window::x11
