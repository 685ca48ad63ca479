#pragma once

#include "util/files.h"

#include <X11/Xlib.h>

#include <array>
#include <vector>

namespace tavrin::window::x11 {

/// Receives the files that are dragged onto one window, by the XDND protocol.
class DropTarget {
public:
    DropTarget(Display* display, Window window);
    ~DropTarget();
    DropTarget(const DropTarget&) = delete;
    DropTarget& operator=(const DropTarget&) = delete;

    /// Needs the window's Expose events. Those that are not about drops are ignored.
    void read(const XEvent& event);

    bool files_hovering() const { return hovering_; }
    std::vector<Path> take_dropped_files();

private:
    void stand_in_for_frame();
    void leave_frame();
    void read_message(const XClientMessageEvent& message);
    bool offers_files(const XClientMessageEvent& enter) const;
    void receive_files(Atom property);
    void finish(bool accepted) const;
    void reply(const char* type, const std::array<unsigned long, 4>& words) const;
    Atom atom(const char* name) const;

    Display* display_;
    Window window_;
    Window frame_ = None;     ///< The host's window whose drops come here, if any.
    Window source_ = None;    ///< Where the drag comes from.
    Window addressee_ = None; ///< Whom it believes it is talking to: the window or the frame.
    bool hovering_ = false;
    std::vector<Path> dropped_;
};

} // namespace tavrin::window::x11
