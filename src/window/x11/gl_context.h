#pragma once

#include "window/x11/connection.h"

#include <GL/glx.h>

namespace tavrin::window::x11 {

/// A double-buffered true-colour format to draw in, or null where the display has no OpenGL.
GLXFBConfig choose_pixel_format(Display* display);

/// Whether the display's OpenGL is drawn by the processor, so far as its driver says.
bool renders_in_software(Display* display);

/// An OpenGL 3.2 context for one window.
class GlContext {
public:
    /// The shading language that goes with it.
    static constexpr const char* GLSL_VERSION = "#version 150";

    /// Makes a context current on this thread, and puts the host's back at the end of the scope.
    class Current {
    public:
        Current(Display* display, Window window, GLXContext context);
        ~Current();
        Current(const Current&) = delete;
        Current& operator=(const Current&) = delete;

        /// False if that failed; nothing may then be drawn, as it would land in the host's.
        explicit operator bool() const { return entered_; }

    private:
        Display* display_;
        Display* hosts_display_ = glXGetCurrentDisplay();
        GLXDrawable hosts_draw_ = glXGetCurrentDrawable();
        GLXDrawable hosts_read_ = glXGetCurrentReadDrawable();
        GLXContext hosts_context_ = glXGetCurrentContext();
        bool entered_;
    };

    /// If the driver has no such context, it can never be entered.
    GlContext(Display* display, Window window, GLXFBConfig format);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    Current enter() const { return {display_, window_, context_}; }

    /// Makes no context current, so that calls of OpenGL do nothing.
    Current enter_none() const { return {display_, None, nullptr}; }

    // While entered.
    void swap_buffers() const { glXSwapBuffers(display_, window_); }
    /// Whether parts of the back buffer can be shown alone, leaving it as it is.
    bool can_show_parts() const { return copy_part_ != nullptr; }
    /// Only if it can. Rows count from the top of a window this high.
    void show_part(int left, int top, int right, int bottom, int height) const {
        copy_part_(display_, window_, left, height - bottom, right - left, bottom - top);
    }

private:
    Display* display_;
    Window window_;
    GLXContext context_;
    PFNGLXCOPYSUBBUFFERMESAPROC copy_part_ = nullptr;
};

} // namespace tavrin::window::x11
