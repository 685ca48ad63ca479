/*
 * Creates and enters an OpenGL context through GLX in a process that may have a context of its own
 * current on the same thread. The format from `choose_pixel_format` goes into a `GlContext`, and
 * drawing happens within the lifetime of a `Current`, which remembers the host's state and
 * restores it at the end. Optional functions are looked up by extension and are null where that is
 * missing, so each use depends on a check.
 */
#include "window/x11/gl_context.h"

#include <array>
#include <string>

namespace tavrin::window::x11 {
namespace {

constexpr int OPAQUE_DEPTH = 24; // a compositor would blend a window of depth 32 with the desktop

/// Looking a function up succeeds for any name, so its extension has to be checked first.
template <class Function>
Function extension_function(Display* display, const std::string& extension, const char* name) {
    const char* const extensions = glXQueryExtensionsString(display, DefaultScreen(display));
    // The added space makes the name match to its end: "GLX_EXT_swap_control" is not found in
    // "GLX_EXT_swap_control_tear". The one after the list lets its last name match too.
    if (!extensions || (extensions + std::string(" ")).find(extension + " ") == std::string::npos)
        return nullptr;
    return reinterpret_cast<Function>(glXGetProcAddress(reinterpret_cast<const GLubyte*>(name)));
}

GLXContext create_context(Display* display, GLXFBConfig format) {
    const auto create = extension_function<PFNGLXCREATECONTEXTATTRIBSARBPROC>(
        display, "GLX_ARB_create_context", "glXCreateContextAttribsARB");
    // 3.2 is the first version that can draw a list of more than 65,536 vertices for the toolkit.
    const std::array attributes{GLX_CONTEXT_MAJOR_VERSION_ARB, 3, GLX_CONTEXT_MINOR_VERSION_ARB, 2,
                                0};
    // The context shares no objects with another. Null, from a missing extension or a refusing
    // driver, is kept in `context_`, and `enter` then yields false.
    return create ? create(display, format, nullptr, True, attributes.data()) : nullptr;
}

/// The thread is the host's: with several editors open, each wait would divide its frame rate.
void ignore_vertical_sync(Display* display, Window window) {
    // This variant names the window, while the MESA one acts on the current context; hence the
    // constructor calls this only while entered.
    if (const auto set_interval = extension_function<PFNGLXSWAPINTERVALEXTPROC>(
            display, "GLX_EXT_swap_control", "glXSwapIntervalEXT"))
        set_interval(display, window, 0);
    else if (const auto set_current_interval = extension_function<PFNGLXSWAPINTERVALMESAPROC>(
                 display, "GLX_MESA_swap_control", "glXSwapIntervalMESA"))
        set_current_interval(0);
}

} // namespace

GLXFBConfig choose_pixel_format(Display* display) {
    const std::array attributes{GLX_DOUBLEBUFFER, True, GLX_RED_SIZE, 8, 0};
    int count = 0;
    const auto formats =
        adopt(glXChooseFBConfig(display, DefaultScreen(display), attributes.data(), &count));
    // The first match wins, in GLX's own order of preference. A format without an X visual is
    // passed over. The result outlives `formats`, because XFree releases the array and not the
    // configurations it points to.
    for (int i = 0; formats && i < count; ++i) {
        const auto visual = adopt(glXGetVisualFromFBConfig(display, formats.get()[i]));
        if (visual && visual->depth == OPAQUE_DEPTH) return formats.get()[i];
    }
    return nullptr;
}

bool renders_in_software(Display* display) {
    const auto query = extension_function<PFNGLXQUERYRENDERERINTEGERMESAPROC>(
        display, "GLX_MESA_query_renderer", "glXQueryRendererIntegerMESA");
    // Starts as accelerated, and a missing extension or failed query gives false: only a clear
    // answer of 0 counts as software.
    unsigned accelerated = 1;
    return query &&
           query(display, DefaultScreen(display), 0, GLX_RENDERER_ACCELERATED_MESA, &accelerated) &&
           accelerated == 0;
}

// Members are initialised in the order of their declaration, and `entered_` comes last. The host's
// display, drawables and context are therefore read before the switch; declared earlier, it would
// make them record this context instead.
GlContext::Current::Current(Display* display, Window window, GLXContext context)
    : display_(display), entered_(glXMakeContextCurrent(display, window, window, context)) {}

GlContext::Current::~Current() {
    // If the host had no context, its display may be null as well, so this one serves to release
    // the context instead.
    glXMakeContextCurrent(hosts_context_ ? hosts_display_ : display_, hosts_draw_, hosts_read_,
                          hosts_context_);
}

GlContext::GlContext(Display* display, Window window, GLXFBConfig format)
    : display_(display), window_(window), context_(create_context(display, format)),
      copy_part_(extension_function<PFNGLXCOPYSUBBUFFERMESAPROC>(
          display, "GLX_MESA_copy_sub_buffer", "glXCopySubBufferMESA")) {
    // `current` lives as long as the if statement, so the host's context is back before the
    // constructor returns.
    if (const Current current = enter()) ignore_vertical_sync(display_, window_);
}

GlContext::~GlContext() {
    if (context_) glXDestroyContext(display_, context_);
}

} // namespace tavrin::window::x11
