#pragma once

#include "gui/surface.h"
#include "window/child_window.h"

namespace tavrin {

/// The size of the editor's window. It is kept in points, so that a new scale shows the same
/// layout; hosts give and take it in pixels. On the host's main thread, as part of the editor.
class EditorSize {
public:
    float scale() const { return scale_; }
    window::PixelSize pixels() const { return pixels_for(points_); }

    /// Both give the nearest size that the editor can take.
    window::PixelSize pixels_for(gui::Size points) const;
    window::PixelSize nearest(window::PixelSize wanted) const;

    void set_pixels(window::PixelSize wanted);

    /// Refuses a factor that no screen has.
    bool set_scale(double factor);

private:
    gui::Size points_ = gui::DEFAULT_SIZE;
    float scale_ = 1;
};

} // namespace tavrin
