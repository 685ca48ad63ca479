#include "window/child_window.h"
#include "window/gl_renderer.h"
#include "window/x11/connection.h"
#include "window/x11/drop_target.h"
#include "window/x11/gl_context.h"
#include "window/x11/input_reader.h"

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
    if (!XGetGeometry(display, window, &root, &position, &position, &width, &height, &unused,
                      &unused))
        return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

Window create_window(Display* display, Window parent, PixelSize size, GLXFBConfig format) {
    const auto visual = adopt(glXGetVisualFromFBConfig(display, format));
    // The parent may have another visual, so its colour map and border cannot be inherited.
    XSetWindowAttributes attributes{
        .background_pixel = 0,
        .border_pixel = 0,
        .bit_gravity = NorthWestGravity, // keeps the picture through a resize
        .event_mask = InputReader::EVENT_MASK | ExposureMask,
        .colormap = XCreateColormap(display, DefaultRootWindow(display), visual->visual, AllocNone),
    };
    return XCreateWindow(display, parent, 0, 0, size.width, size.height, 0, visual->depth,
                         InputOutput, visual->visual,
                         CWBackPixel | CWBorderPixel | CWBitGravity | CWEventMask | CWColormap,
                         &attributes);
}

class X11Window final : public ChildWindow {
public:
    X11Window(Connection connection, Window window, GLXFBConfig format)
        : connection_(std::move(connection)), window_(window), input_(display(), window),
          drops_(display(), window), gl_(display(), window, format) {
        if (const auto current = gl_.enter())
            renderer_ = GlRenderer::create(GlContext::GLSL_VERSION,
                                           gl_.can_show_parts() ? GlRenderer::Target::Window
                                                                : GlRenderer::Target::Canvas);
    }

    ~X11Window() override {
        // The window may be gone, and drivers do not survive binding one that is. What the
        // renderer has made goes with the context anyway.
        const auto none = gl_.enter_none();
        renderer_.reset();
    }

    bool can_draw() const { return renderer_ != nullptr; }

    void resize(PixelSize size) override {
        XResizeWindow(display(), window_, size.width, size.height);
        XSync(display(), False);
    }

    void set_visible(bool visible) override {
        visible ? XMapWindow(display(), window_) : XUnmapWindow(display(), window_);
        XSync(display(), False);
    }

    bool has_input() override { return XPending(display()) > 0; }

    std::optional<FrameInput> take_input(float scale) override {
        const std::optional<PixelSize> size = size_of(display(), window_);
        if (!size) return std::nullopt;
        const double now = std::chrono::duration<double>(Clock::now() - opened_).count();
        read_events(scale, now);
        return FrameInput{.time = now,
                          .width = static_cast<float>(size->width) / scale,
                          .height = static_cast<float>(size->height) / scale,
                          .scale = scale,
                          .events = input_.take_events(),
                          .files_hovering = drops_.files_hovering(),
                          .dropped_files = drops_.take_dropped_files()};
    }

    void load_fonts(ImFontAtlas& fonts) override {
        if (const auto current = gl_.enter()) renderer_->load_fonts(fonts);
    }

    void draw(ImDrawData& frame) override {
        if (const auto current = gl_.enter()) {
            show(renderer_->draw(frame), canvas_of(frame));
        } else {
            renderer_->redraw_all(); // whatever the context held may be gone
        }
    }

private:
    Display* display() const { return connection_.get(); }

    /// Copying a few small areas to the screen costs far less than a swap of the whole, which
    /// software OpenGL does by copying every pixel. A whole new picture is swapped, as only a swap
    /// makes the driver take up a new size of the window.
    void show(std::span<const PixelArea> changed, const PixelArea& canvas) {
        if (changed.empty()) return;
        if (!gl_.can_show_parts() || changed.front() == canvas) {
            renderer_->show(std::span(&canvas, 1));
            gl_.swap_buffers();
            return;
        }
        renderer_->show(changed);
        for (const PixelArea& area : changed)
            gl_.show_part(area.left, area.top, area.right, area.bottom, canvas.bottom);
    }

    void read_events(float scale, double now) {
        while (XPending(display()) > 0) {
            XEvent event{};
            XNextEvent(display(), &event);
            input_.read(event, scale, now);
            drops_.read(event);
            if (event.type == Expose) renderer_->redraw_all();
        }
    }

    Connection connection_; ///< Closing it destroys the window.
    Window window_;
    InputReader input_;
    DropTarget drops_;
    GlContext gl_;
    std::unique_ptr<GlRenderer> renderer_;
    Clock::time_point opened_ = Clock::now();
};

} // namespace
} // namespace x11

Result<std::unique_ptr<ChildWindow>> open_child_window(NativeHandle parent, PixelSize size) {
    x11::Connection connection = x11::connect();
    Display* const display = connection.get();
    if (!display) return Failure("cannot connect to the display");
    GLXFBConfig format = x11::choose_pixel_format(display);
    if (!format) return Failure("the display has no OpenGL");
    const Window id = x11::create_window(display, parent, size, format);
    if (!x11::size_of(display, id)) return Failure("the host's window does not exist");

    auto window = std::make_unique<x11::X11Window>(std::move(connection), id, format);
    if (!window->can_draw()) return Failure("OpenGL 3.2 is not available");
    window->set_visible(true);
    return window;
}

} // namespace tavrin::window
