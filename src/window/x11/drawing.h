#pragma once

struct ImDrawData;
struct ImFontAtlas;

namespace tavrin::window::x11 {

/// How a window's frames become its pixels.
class Drawing {
public:
    virtual ~Drawing() = default;

    virtual void load_fonts(ImFontAtlas& fonts) = 0;
    virtual void draw(ImDrawData& frame) = 0;
    /// The server lost the window's picture: the next frame gives it all again.
    virtual void picture_lost() = 0;
};

} // namespace tavrin::window::x11
