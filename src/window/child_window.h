#pragma once

#include "util/result.h"
#include "window/input.h"

#include <cstdint>
#include <memory>
#include <optional>

struct ImDrawData;
struct ImFontAtlas;

namespace tavrin::window {

/// A window of the host's, as the window system knows it.
using NativeHandle = std::uintptr_t;

struct PixelSize {
    int width, height;

    bool operator==(const PixelSize&) const = default;
};

/// A drawing surface inside a window of the host's. This class and `open_child_window` are all
/// that a port to another window system has to provide. For the host's GUI thread only.
class ChildWindow {
public:
    virtual ~ChildWindow() = default;

    virtual void resize(PixelSize size) = 0;
    virtual void set_visible(bool visible) = 0;

    /// Whether the window can be seen: it and every window around it are mapped, and the host's
    /// window is not an icon. A host may hide its window and say nothing. Reads what the window
    /// system has sent, without waiting for more, and most often asks it nothing. But when that
    /// tells of a new parent for the window or one around it, or of a change in the state that a
    /// window manager keeps on the host's window, the call asks how things now stand, and waits
    /// for the answers: a few for each window around it after a new parent, one after a change
    /// of state.
    virtual bool is_viewable() = 0;

    /// Whether anything has happened that `take_input` would report. Reads what the window
    /// system has sent, without waiting.
    virtual bool has_input() = 0;

    /// What has happened since the last call; nothing once the host has destroyed the parent.
    virtual std::optional<FrameInput> take_input(float scale) = 0;

    /// Copies the atlas to the graphics card, in place of the one before. Frames built from
    /// then on refer to the copy.
    virtual void load_fonts(ImFontAtlas& fonts) = 0;

    /// Shows a frame, without waiting for the screen's next refresh.
    virtual void draw(ImDrawData& frame) = 0;
};

/// How a window's pictures are drawn.
enum class Rendering {
    /// By the graphics card through OpenGL, unless the OpenGL is itself drawn by the processor:
    /// then by a renderer of the window's own, which costs far less for the same picture. Either
    /// stands in where the other cannot be had.
    Automatic,
    OpenGl,
    Processor,
};

/// Opens a visible window, or says why it cannot be done.
Result<std::unique_ptr<ChildWindow>> open_child_window(NativeHandle parent, PixelSize size,
                                                       Rendering rendering = Rendering::Automatic);

} // namespace tavrin::window
