#pragma once

#include "window/drawing/frame_geometry.h"

#include <span>

namespace tavrin::window {

/// A picture that stays from one frame to the next, so that a frame need only draw what changed
/// and then show the whole. The window's own back buffer cannot be that: after a swap, what it
/// holds is up to the driver. For the OpenGL context that is current.
class GlCanvas {
public:
    GlCanvas() = default;
    /// With its own OpenGL context current, or with none.
    ~GlCanvas() { release(); }
    GlCanvas(const GlCanvas&) = delete;
    GlCanvas& operator=(const GlCanvas&) = delete;

    enum class Fit {
        Kept,     ///< It was of that size, and holds the last picture.
        Replaced, ///< It is new, and holds nothing yet.
        Failed,   ///< The driver cannot make one; draw straight into the window.
    };
    Fit fit(PixelArea size);

    /// Makes it the target of drawing.
    void bind() const;

    bool exists() const { return framebuffer_ != 0; }

    /// Copies areas of it to the window's back buffer, and makes that the target again.
    void show(std::span<const PixelArea> areas) const;

private:
    void release();

    unsigned framebuffer_ = 0;
    unsigned texture_ = 0;
    PixelArea size_;
};

} // namespace tavrin::window
