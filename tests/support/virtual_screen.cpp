/*
 * Runs a private Xvfb server and acts on it as both window manager and user. The constructor
 * starts the server, learns its display number through a pipe, points DISPLAY at it and connects;
 * the other methods are thin calls on that one connection. It is synchronous, so the server has
 * handled each request by the time a method returns. Pointer and key input goes through XTest and
 * reaches windows as real input would, depending on stacking and focus.
 */
#include "support/virtual_screen.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>

namespace tavrin::test {
namespace {

pid_t start_server(std::vector<std::string> arguments, int report) {
    // Xvfb picks a free display number itself and writes it to the given descriptor, so several
    // can run side by side. The caller's options come last.
    arguments.insert(arguments.begin(), {"Xvfb", "-displayfd", std::to_string(report), "-screen",
                                         "0", "3200x2200x24", "-nolisten", "tcp", "-noreset"});
    // These point into the argument strings, which must not change from here on. execvp needs the
    // null at the end.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    // The parent leaves here with the process id; the child goes on and never returns from this
    // function.
    if (const pid_t server = ::fork()) return server;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM); // a test that crashes leaves no server behind
    ::dup2(::open("/dev/null", O_WRONLY), STDERR_FILENO); // it lists each number that is taken
    ::execvp(argv.front(), argv.data());
    ::_exit(1);
}

/// The server writes its number once it is ready.
std::string read_line(int descriptor) {
    // Also stops at the end of the stream, with whatever it has read until then.
    std::string line;
    for (char c = 0; ::read(descriptor, &c, 1) == 1 && c != '\n';) line += c;
    return line;
}

/// Mesa's driver is unloaded with the last connection that uses it, and the leak checker would
/// then report what only the driver's own variables pointed to. So one is never closed.
void keep_driver_for_leak_checker() {
#ifdef __SANITIZE_ADDRESS__
    // Static, so that a process opens just one however many screens it makes. It finds its server
    // through DISPLAY, which therefore has to be set first.
    static Display* const connection = XOpenDisplay(nullptr);
    // The query is there for its side effect of loading the driver.
    [[maybe_unused]] static const char* const loaded = glXQueryExtensionsString(connection, 0);
#endif
}

} // namespace

VirtualScreen::VirtualScreen(std::vector<std::string> options) {
    std::array<int, 2> ends{};
    if (::pipe(ends.data()) != 0) throw std::runtime_error("cannot make a pipe");
    server_ = start_server(std::move(options), ends[1]);
    ::close(ends[1]);
    // Blocks until the server is ready. The parent has closed its own writing end by now;
    // otherwise a server that dies early would leave this read waiting for ever.
    const std::string number = read_line(ends[0]);
    ::close(ends[0]);

    // XOpenDisplay(nullptr) takes its server from DISPLAY, so the variable has to be in place
    // first.
    name_.emplace("DISPLAY", ":" + number);
    display_ = XOpenDisplay(nullptr);
    if (!display_) throw std::runtime_error("cannot start Xvfb");
    // Makes each Xlib call wait for the server, so tests need no flushes and errors surface at the
    // call that caused them.
    XSynchronize(display_, True);
    // A key held down then gives a single press, however slow the machine is.
    XAutoRepeatOff(display_);
    keep_driver_for_leak_checker();
}

VirtualScreen::~VirtualScreen() {
    // Disconnects before the server goes, as Xlib ends the program by default when a connection
    // breaks. The wait reaps the child, which would otherwise stay a zombie.
    XCloseDisplay(display_);
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
}

WindowId VirtualScreen::open_frame(int width, int height) {
    constexpr int margin = 10; // leaves the pointer somewhere to go
    const Window frame = XCreateSimpleWindow(display_, DefaultRootWindow(display_), margin, margin,
                                             width, height, 0, 0, 0);
    Atom protocol = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    // Declares that the frame handles close requests itself, as an ordinary application window
    // does.
    XSetWMProtocols(display_, frame, &protocol, 1);
    XMapRaised(display_, frame);
    return frame;
}

WindowId VirtualScreen::open_inside(WindowId parent, int width, int height) {
    // Unlike a frame, this window starts unmapped and stays invisible until set_mapped.
    return XCreateSimpleWindow(display_, parent, 0, 0, width, height, 0, 0, 0);
}

void VirtualScreen::reparent(WindowId window, WindowId parent) {
    XReparentWindow(display_, window, parent, 0, 0);
}

void VirtualScreen::resize(WindowId window, int width, int height) {
    XResizeWindow(display_, window, width, height);
}

void VirtualScreen::raise(WindowId window) {
    XRaiseWindow(display_, window);
}

void VirtualScreen::set_mapped(WindowId window, bool mapped) {
    mapped ? XMapWindow(display_, window) : XUnmapWindow(display_, window);
}

void VirtualScreen::set_background(WindowId window, std::uint32_t rgb) {
    // Changes no pixels yet: the colour shows once the area is cleared or exposed.
    XSetWindowBackground(display_, window, rgb);
}

void VirtualScreen::set_iconic(WindowId window, bool iconic) {
    const Atom state = XInternAtom(display_, "WM_STATE", False);
    // Plays the window manager, which normally keeps this property: the state, then the icon
    // window. The words are longs because Xlib expects 32-bit items in that form.
    const std::array<long, 2> words{iconic ? IconicState : NormalState, None};
    XChangeProperty(display_, window, state, state, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(words.data()), words.size());
}

void VirtualScreen::focus(WindowId window) {
    XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
}

void VirtualScreen::destroy(WindowId window) {
    XDestroyWindow(display_, window);
}

WindowId VirtualScreen::child_of(WindowId frame) const {
    Window unused = None;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(display_, frame, &unused, &unused, &children, &count);
    // Xlib lists children from bottom to top, so with several this is the lowest; with none the
    // result is 0.
    const Window child = count > 0 ? children[0] : 0;
    XFree(children);
    return child;
}

std::pair<int, int> VirtualScreen::size_of(WindowId window) const {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window, &attributes);
    return {attributes.width, attributes.height};
}

std::uint32_t VirtualScreen::colour_at(WindowId window, int x, int y) const {
    XImage* const image = XGetImage(display_, window, x, y, 1, 1, AllPlanes, ZPixmap);
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    // Keeps the 24 colour bits, 0xRRGGBB, so the value compares directly with one given to
    // set_background.
    return pixel & 0xFFFFFF;
}

// Row by row from the top left: the pixel at (x, y) is at index y * width + x.
std::vector<std::uint32_t> VirtualScreen::picture_of(WindowId window) const {
    const auto [width, height] = size_of(window);
    XImage* const image = XGetImage(display_, window, 0, 0, width, height, AllPlanes, ZPixmap);
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return pixels;
}

void VirtualScreen::clear(WindowId window, bool expose) {
    // A width and height of 0 reach to the window's far edges, so this clears all of it. With
    // expose, the window is also sent an Expose event, which asks its owner to repaint.
    XClearArea(display_, window, 0, 0, 0, 0, expose ? True : False);
}

void VirtualScreen::move_pointer(WindowId window, int x, int y) {
    Window unused = None;
    // XTest takes root coordinates, so x and y are converted in place from the window's own.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &x, &y, &unused);
    XTestFakeMotionEvent(display_, 0, x, y, CurrentTime);
}

void VirtualScreen::set_button(unsigned number, bool down) {
    XTestFakeButtonEvent(display_, number, down, CurrentTime);
}

void VirtualScreen::click(unsigned number) {
    set_button(number, true);
    set_button(number, false);
}

void VirtualScreen::set_key(const char* symbol, bool down) {
    // Takes an X keysym name such as "Return" or "a". Only the key itself is pressed: a symbol
    // that needs Shift has to have it held down by a separate call.
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(symbol));
    XTestFakeKeyEvent(display_, code, down, CurrentTime);
}

void VirtualScreen::type(const char* symbol) {
    set_key(symbol, true);
    set_key(symbol, false);
}

void VirtualScreen::enable_auto_repeat() {
    // Undoes what the constructor turned off, for tests of held keys.
    XAutoRepeatOn(display_);
}

} // namespace tavrin::test
