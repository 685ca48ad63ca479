/*
 * Opens a child window inside the host's and joins its input, file drops, visibility and drawing
 * behind ChildWindow. The opening function connects, creates the window, finds a drawing that
 * works and maps the window last. From then on two methods take events off the one Xlib queue:
 * is_viewable() picks out those about visibility, and take_input() empties it. Both hand
 * visibility events to follow_viewability(), which tells the drawing when its picture has to be
 * shown again.
 */
#include "window/child_window.h"
#include "window/x11/connection.h"
#include "window/x11/drop_target.h"
#include "window/x11/gl_drawing.h"
#include "window/x11/input_reader.h"
#include "window/x11/soft_drawing.h"
#include "window/x11/viewability.h"

#include <chrono>

namespace tavrin::window {
namespace x11 {
namespace {

using Clock = std::chrono::steady_clock;

/// Nothing if the window does not exist.
std::optional<PixelSize> size_of(Display* display, Window window) {
    Window root = None;
    int position = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned unused = 0;
    // Xlib writes through all of these pointers, so the values not wanted, here the position,
    // border width and depth, still need somewhere to go.
    if (!XGetGeometry(display, window, &root, &position, &position, &width, &height, &unused,
                      &unused))
        return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

/// With the visual of the OpenGL format, or without one the screen's own.
Window create_window(Display* display, Window parent, PixelSize size, GLXFBConfig format) {
    // Visual and depth have to come from the same source, as the server refuses a window whose
    // depth its visual does not support.
    const auto visual = adopt(format ? glXGetVisualFromFBConfig(display, format) : nullptr);
    Visual* const kind = visual ? visual->visual : DefaultVisual(display, DefaultScreen(display));
    const int depth = visual ? visual->depth : DefaultDepth(display, DefaultScreen(display));
    // The parent may have another visual, so its colour map and border cannot be inherited.
    XSetWindowAttributes attributes{
        .background_pixel = 0,
        .border_pixel = 0,
        .bit_gravity = NorthWestGravity, // keeps the picture through a resize
        .event_mask = InputReader::EVENT_MASK | Viewability::EVENT_MASK | ExposureMask,
        .colormap = XCreateColormap(display, DefaultRootWindow(display), kind, AllocNone),
    };
    // The server takes only the attributes named in this mask, so a field added above needs its
    // flag here too.
    return XCreateWindow(
        display, parent, 0, 0, size.width, size.height, 0, depth, InputOutput, kind,
        CWBackPixel | CWBorderPixel | CWBitGravity | CWEventMask | CWColormap, &attributes);
}

/// OpenGL where it runs on a graphics card, the processor where OpenGL would run on it anyway, and
/// whichever works where the other does not.
std::unique_ptr<Drawing> choose_drawing(Display* display, Window window, GLXFBConfig format,
                                        Rendering rendering) {
    // The driver is asked only for Automatic; an explicit choice settles it at once.
    const bool software = rendering == Rendering::Processor ||
                          (rendering == Rendering::Automatic && renders_in_software(display));
    const auto on_card = [&]() -> std::unique_ptr<Drawing> {
        return format ? GlDrawing::open(display, window, format) : nullptr;
    };
    if (std::unique_ptr<Drawing> first = software ? SoftDrawing::open(display, window) : on_card())
        return first;
    // An explicit choice has no second try. Automatic on a software driver, for example, tries
    // SoftDrawing first and OpenGL after it.
    if (rendering != Rendering::Automatic) return nullptr;
    return software ? on_card() : SoftDrawing::open(display, window);
}

class X11Window final : public ChildWindow {
public:
    // The later members are built with display(), which reads connection_, so that one has to be
    // initialised before them. The parameter has been moved from by then.
    X11Window(Connection connection, Window window, std::unique_ptr<Drawing> drawing)
        : connection_(std::move(connection)), window_(window), input_(display(), window),
          drops_(display(), window), viewability_(display(), window), drawing_(std::move(drawing)) {
    }

    void resize(PixelSize size) override {
        XResizeWindow(display(), window_, size.width, size.height);
        // Waits until the server has handled the request. False keeps the events that arrive
        // meanwhile in the queue, for the methods that read them.
        XSync(display(), False);
    }

    // This does not change what is_viewable() answers by itself: viewability_ learns of it from
    // the MapNotify or UnmapNotify that follows.
    void set_visible(bool visible) override {
        visible ? XMapWindow(display(), window_) : XUnmapWindow(display(), window_);
        XSync(display(), False);
    }

    bool is_viewable() override {
        XEvent event{};
        // Takes out only the matching events and leaves the others queued in their order, so no
        // input is lost by asking between frames.
        while (XCheckIfEvent(display(), &event, concerns_viewability, as_pointer(viewability_)))
            follow_viewability(event);
        return viewability_.viewable();
    }

    // Counts every kind of event, also those that viewability_ keeps to itself, so true does not
    // promise that take_input() will return any input events.
    bool has_input() override { return XPending(display()) > 0; }

    std::optional<FrameInput> take_input(float scale) override {
        // Asked first, so that a window that is gone ends the call before any event is read.
        const std::optional<PixelSize> size = size_of(display(), window_);
        if (!size) return std::nullopt;
        read_events(scale);
        // The time is taken after the events are read, so the frame is never earlier than the
        // moment any of them was read. Sizes are in points: 800 by 600 pixels at scale 2 give 400
        // by 300.
        return FrameInput{.time = seconds_open(),
                          .width = static_cast<float>(size->width) / scale,
                          .height = static_cast<float>(size->height) / scale,
                          .scale = scale,
                          .events = input_.take_events(),
                          .files_hovering = drops_.files_hovering(),
                          .dropped_files = drops_.take_dropped_files()};
    }

    void load_fonts(ImFontAtlas& fonts) override { drawing_->load_fonts(fonts); }

    void draw(ImDrawData& frame) override { drawing_->draw(frame); }

private:
    Display* display() const { return connection_.get(); }

    double seconds_open() const {
        return std::chrono::duration<double>(Clock::now() - opened_).count();
    }

    /// Each event's time is taken once it has come: the loop reads on while the server sends, and
    /// a time taken before would put what came meanwhile before it happened.
    void read_events(float scale) {
        // XNextEvent blocks on an empty queue, which this check prevents.
        while (XPending(display()) > 0) {
            XEvent event{};
            XNextEvent(display(), &event);
            if (viewability_.concerns(event)) {
                follow_viewability(event);
                continue;
            }
            // Both readers get each remaining event.
            input_.read(event, scale, seconds_open());
            drops_.read(event);
            // The exposed area is not looked at: any Expose marks the whole picture as lost, and
            // the next draw() makes up for it.
            if (event.type == Expose) drawing_->picture_lost();
        }
    }

    /// What was drawn while the window could not be seen is gone.
    void follow_viewability(const XEvent& event) {
        // Only the step from hidden to viewable counts. If the window is mapped inside an unmapped
        // parent, nothing happens until the parent's MapNotify makes viewable() true.
        const bool was_viewable = viewability_.viewable();
        viewability_.read(event);
        if (!was_viewable && viewability_.viewable()) drawing_->picture_lost();
    }

    static Bool concerns_viewability(Display* /*display*/, XEvent* event, XPointer viewability) {
        return reinterpret_cast<const Viewability*>(viewability)->concerns(*event) ? True : False;
    }

    static XPointer as_pointer(Viewability& viewability) {
        return reinterpret_cast<XPointer>(&viewability);
    }

    // Declared first and so destroyed last: the members below still have an open display when
    // their destructors run.
    Connection connection_; ///< Closing it destroys the window.
    Window window_;
    InputReader input_;
    DropTarget drops_;
    Viewability viewability_;
    std::unique_ptr<Drawing> drawing_;
    // A steady clock, so setting the system's time cannot move the window's time backwards.
    Clock::time_point opened_ = Clock::now();
};

const char* cannot_draw(Rendering rendering) {
    switch (rendering) {
    case Rendering::OpenGl: return "OpenGL 3.2 is not available";
    case Rendering::Processor: return "the display has no 24-bit colour";
    // Automatic fails only after both drawings have been tried, so its message names both.
    case Rendering::Automatic: break;
    }
    return "the display has neither OpenGL 3.2 nor 24-bit colour";
}

} // namespace
} // namespace x11

Result<std::unique_ptr<ChildWindow>> open_child_window(NativeHandle parent, PixelSize size,
                                                       Rendering rendering) {
    x11::Connection connection = x11::connect();
    Display* const display = connection.get();
    if (!display) return Failure("cannot connect to the display");
    // No format is not yet a failure: the window then gets the screen's own visual, and
    // choose_drawing() leaves OpenGL out.
    GLXFBConfig format = x11::choose_pixel_format(display);
    const Window id = x11::create_window(display, parent, size, format);
    // XCreateWindow returns an id without waiting for the server. This first question about the
    // window shows whether it was really made.
    if (!x11::size_of(display, id)) return Failure("the host's window does not exist");

    auto drawing = x11::choose_drawing(display, id, format, rendering);
    if (!drawing) return Failure(x11::cannot_draw(rendering));
    // The connection moves into the window here. On the earlier returns it is still the local one,
    // which closes as the function ends.
    auto window = std::make_unique<x11::X11Window>(std::move(connection), id, std::move(drawing));
    window->set_visible(true);
    return window;
}

} // namespace tavrin::window
