/*
 * Plays the source of an XDND drag with raw X messages. The constructor finds the window to talk
 * to, offers the types and sends the enter message; hover and drop then each send a message and
 * wait for its reply. While it waits, the target gets its turns through run_target and its
 * requests for the data are served, so both sides can live on one thread. Hover and drop need a
 * target, which only hover checks for itself.
 */
#include "support/file_drag.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>

namespace tavrin::test {
namespace {

constexpr unsigned long VERSION_5 = 5UL << 24;
constexpr std::size_t TYPES_IN_A_MESSAGE = 3;

// Gives 0 if the property is missing. Xlib hands out 32-bit items as longs, even where a long has
// 64 bits, hence the cast to unsigned long.
unsigned long read_word(Display* display, Window window, const char* property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 1, False,
                       AnyPropertyType, &type, &format, &count, &left, &data);
    const unsigned long word = count > 0 ? *reinterpret_cast<unsigned long*>(data) : 0;
    XFree(data);
    return word;
}

Window find_target(Display* display, Window frame) {
    const Window proxy = read_word(display, frame, "XdndProxy");
    // A proxy counts only if its own XdndProxy names itself. Otherwise the property may be left
    // over from a window that is gone, and its number may belong to another.
    const Window target = proxy && read_word(display, proxy, "XdndProxy") == proxy ? proxy : frame;
    return read_word(display, target, "XdndAware") != 0 ? target : None;
}

// The data has to be in the requestor's property before the notice goes out, as the notice tells
// the requestor to read it.
void hand_over(const XSelectionRequestEvent& request, const std::string& data) {
    XChangeProperty(request.display, request.requestor, request.property, request.target, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(data.data()),
                    static_cast<int>(data.size()));
    XEvent notice{.xselection = {.type = SelectionNotify,
                                 .requestor = request.requestor,
                                 .selection = request.selection,
                                 .target = request.target,
                                 .property = request.property}};
    XSendEvent(request.display, request.requestor, False, NoEventMask, &notice);
}

} // namespace

FileDrag::FileDrag(VirtualScreen& screen, WindowId frame, std::function<void()> run_target,
                   const std::vector<std::string>& types)
    : display_(screen.display()), source_(screen.open_frame(1, 1)), frame_(frame),
      target_(find_target(display_, frame)), run_target_(std::move(run_target)) {
    std::vector<Atom> atoms;
    for (const std::string& type : types) atoms.push_back(atom(type.c_str()));
    XChangeProperty(display_, source_, atom("XdndTypeList"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms.data()),
                    static_cast<int>(atoms.size()));
    // The target asks the owner of this selection for the data, so ownership has to be in place
    // before the drag begins.
    XSetSelectionOwner(display_, atom("XdndSelection"), source_, CurrentTime);

    // Bit 0 of the first word sends the target to XdndTypeList for the rest. With four types it is
    // set and the message carries the first three; with one it is clear and the resize fills the
    // other two places with None.
    const bool see_list = atoms.size() > TYPES_IN_A_MESSAGE;
    atoms.resize(TYPES_IN_A_MESSAGE);
    if (has_target()) send("XdndEnter", {VERSION_5 | see_list, atoms[0], atoms[1], atoms[2]});
}

bool FileDrag::hover() {
    if (!has_target()) return false;
    // The position is in root coordinates, x in the upper 16 bits and y in the lower.
    send("XdndPosition", {0, 100 << 16 | 100, CurrentTime, atom("XdndActionCopy")});
    return await_answer("XdndStatus");
}

bool FileDrag::drop(std::string data) {
    data_ = std::move(data);
    send("XdndDrop");
    return await_answer("XdndFinished");
}

void FileDrag::leave() {
    send("XdndLeave");
}

void FileDrag::send(const char* type, const std::array<unsigned long, 4>& words) {
    // The message names the frame even when it is delivered to a proxy, so that the proxy knows
    // which window is meant.
    XEvent event{
        .xclient = {
            .type = ClientMessage, .window = frame_, .message_type = atom(type), .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(source_);
    std::copy(words.begin(), words.end(), event.xclient.data.l + 1);
    XSendEvent(display_, target_, False, NoEventMask, &event);
}

bool FileDrag::await_answer(const char* type) {
    XEvent event{};
    const bool answered = eventually([&] {
        // The target runs first, so that it can react to the message just sent. A drop may take
        // several rounds: it asks for the data, gets it here, and answers in a later turn.
        run_target_();
        if (XCheckTypedEvent(display_, SelectionRequest, &event))
            hand_over(event.xselectionrequest, data_);
        return XCheckTypedEvent(display_, ClientMessage, &event) != False;
    });
    // The first client message to arrive settles it: another type, or another window in its first
    // word, counts as no. Bit 0 of the second word is the target's acceptance.
    const XClientMessageEvent& answer = event.xclient;
    return answered && answer.message_type == atom(type) &&
           static_cast<Window>(answer.data.l[0]) == frame_ && (answer.data.l[1] & 1) != 0;
}

unsigned long FileDrag::atom(const char* name) const {
    return XInternAtom(display_, name, False);
}

} // namespace tavrin::test
