/*
 * Answers the messages of a drag over one window and collects the files dropped there. Entering
 * records the source and whether it offers a file list, each position gets a status in reply, and
 * a drop asks for the data, which arrives later with a SelectionNotify event that ends the
 * exchange. Apart from that, Expose events decide whether the host's frame should name this window
 * as its proxy; the destructor withdraws that. Dropped files wait in `dropped_` until they are
 * taken, and a later successful drop replaces them.
 */
#include "window/x11/drop_target.h"

#include "window/uri_list.h"
#include "window/x11/connection.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <utility>

namespace tavrin::window::x11 {
namespace {

constexpr unsigned long PROTOCOL_VERSION = 5;
constexpr const char* FILE_LIST = "text/uri-list";

/// The outermost of a window's ancestors that is the host's and not the window manager's.
Window top_level_around(Display* display, Window window) {
    Window top_level = None;
    Window root = None;
    Window* children = nullptr;
    unsigned count = 0;
    // XQueryTree writes the parent into `window`, so each pass climbs one level. Later finds
    // overwrite earlier ones, which leaves the outermost; a failed request ends the climb with
    // what was found so far.
    while (XQueryTree(display, window, &root, &window, &children, &count)) {
        XFree(children);
        if (window == root) break;
        if (!read_words(display, window, atom(display, "WM_PROTOCOLS")).empty()) top_level = window;
    }
    return top_level;
}

long area_of(Display* display, Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    return static_cast<long>(attributes.width) * attributes.height;
}

/// A proxy names itself as well; one that does not is left over from a window that is gone.
bool has_proxy(Display* display, Window window) {
    const Atom property = atom(display, "XdndProxy");
    const std::vector<unsigned long> proxy = read_words(display, window, property);
    return !proxy.empty() && read_words(display, proxy.front(), property) == proxy;
}

} // namespace

DropTarget::DropTarget(Display* display, Window window) : display_(display), window_(window) {
    write_word(display_, window_, atom("XdndAware"), XA_ATOM, PROTOCOL_VERSION);
    // Naming itself is what makes the window a valid proxy by the test in `has_proxy`, so it is
    // done before any frame points here.
    write_word(display_, window_, atom("XdndProxy"), XA_WINDOW, window_);
}

DropTarget::~DropTarget() {
    leave_frame();
}

void DropTarget::read(const XEvent& event) {
    // Only the last Expose of a series has a count of 0. The surroundings are looked at again each
    // time, as parents and sizes may have changed.
    if (event.type == Expose && event.xexpose.count == 0) stand_in_for_frame();
    if (event.type == ClientMessage) read_message(event.xclient);
    if (event.type == SelectionNotify) receive_files(event.xselection.property);
}

std::vector<Path> DropTarget::take_dropped_files() {
    return std::exchange(dropped_, {});
}

/// File managers talk to top-level windows only, so the host's frame has to name this window as
/// its proxy. That is done only where the editor fills most of the frame: a host's main window
/// keeps its own drops.
void DropTarget::stand_in_for_frame() {
    Window frame = top_level_around(display_, window_);
    // An editor of 800 by 600 (480,000 pixels) claims a frame of 1000 by 900, as 960,000 exceeds
    // 900,000. In one of 1200 by 800 it fills exactly half, which is not enough.
    if (frame && 2 * area_of(display_, window_) <= area_of(display_, frame)) frame = None;
    if (frame == frame_) return;

    leave_frame();
    // Another window's proxy is left alone. `frame_` then stays None, so the next Expose tries
    // again.
    if (!frame || has_proxy(display_, frame)) return;
    write_word(display_, frame, atom("XdndProxy"), XA_WINDOW, window_);
    frame_ = frame;
}

void DropTarget::leave_frame() {
    // `frame_` is cleared along with the property, so a second call does nothing.
    if (frame_) XDeleteProperty(display_, std::exchange(frame_, None), atom("XdndProxy"));
}

void DropTarget::read_message(const XClientMessageEvent& message) {
    const auto is = [&](const char* type) { return message.message_type == atom(type); };
    if (is("XdndEnter")) {
        // Set before `offers_files`, which may have to read the list of types from the source's
        // window.
        source_ = message.data.l[0];
        addressee_ = message.window;
        hovering_ = offers_files(message);
    } else if (is("XdndPosition")) {
        // The two zeros are an empty rectangle, so there is no region in which the source may stop
        // reporting the position.
        reply("XdndStatus", {hovering_, 0, 0, hovering_ ? atom("XdndActionCopy") : None});
    } else if (is("XdndLeave")) {
        hovering_ = false;
    } else if (is("XdndDrop")) {
        // A drop with no accepted drag before it is refused at once, so that the source does not
        // wait for an answer.
        if (!std::exchange(hovering_, false)) return finish(false);
        const Atom selection = atom("XdndSelection");
        const Time time = message.data.l[2];
        // This only sends the request. The source stores the data in a property of this window,
        // named like the selection, and SelectionNotify then leads to `receive_files`.
        XConvertSelection(display_, selection, atom(FILE_LIST), selection, window_, time);
    }
}

bool DropTarget::offers_files(const XClientMessageEvent& enter) const {
    const bool more_than_three = (enter.data.l[1] & 1) != 0;
    // An enter message has room for three types, in words 2 to 4; a set lowest bit in word 1 means
    // the full list is in a property of the source. Unused words are None and match nothing.
    const std::vector<Atom> types = more_than_three
                                        ? read_words(display_, source_, atom("XdndTypeList"))
                                        : std::vector<Atom>(enter.data.l + 2, enter.data.l + 5);
    return std::find(types.begin(), types.end(), atom(FILE_LIST)) != types.end();
}

void DropTarget::receive_files(Atom property) {
    // None means that the source could not convert the data; files from an earlier drop then stay.
    // The bytes are read before `finish`, after which the source may discard them.
    if (property) dropped_ = paths_in_uri_list(read_bytes(display_, window_, property));
    finish(property != None);
}

void DropTarget::finish(bool accepted) const {
    reply("XdndFinished", {accepted, accepted ? atom("XdndActionCopy") : None});
}

void DropTarget::reply(const char* type, const std::array<unsigned long, 4>& words) const {
    XEvent event{
        .xclient = {
            .type = ClientMessage, .window = source_, .message_type = atom(type), .format = 32}};
    // The source recognises the answer by the window it wrote to, which is the frame if the drag
    // came by proxy.
    event.xclient.data.l[0] = static_cast<long>(addressee_);
    std::copy(words.begin(), words.end(), event.xclient.data.l + 1);
    // With an empty event mask the server delivers this to the client that created the source's
    // window.
    XSendEvent(display_, source_, False, NoEventMask, &event);
}

Atom DropTarget::atom(const char* name) const {
    return x11::atom(display_, name); // Xlib remembers those it has asked the server for
}

} // namespace tavrin::window::x11
