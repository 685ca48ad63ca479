#pragma once

#include "window/drawing/frame_geometry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tavrin::window {

/// Pixels to draw in, as 0x00RRGGBB, row by row.
struct PixelImage {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    std::ptrdiff_t stride = 0; ///< Pixels from one row to the next.

    PixelArea area() const { return {0, 0, width, height}; }
    std::uint32_t* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
};

/// Draws a toolkit frame on one thread of the processor, as the toolkit's OpenGL backend does on a
/// graphics card: triangles sampled at pixel centres with OpenGL's rule for their edges (so that
/// triangles which share an edge cover each of its pixels once), colours and texture coordinates
/// interpolated linearly, the font atlas filtered bilinearly, and each fragment blended over the
/// picture by its alpha. Where OpenGL itself runs on the processor, its many threads cost far more
/// than this.
///
/// Each pixel comes out of the triangles that cover it alone, whatever else is drawn or clipped:
/// vertices snap to a fixed grid and the coverage is exact, and what is interpolated is computed
/// from the pixel's own place. So a part of a frame drawn alone gives the pixels that the whole
/// gives there.
class Rasterizer {
public:
    /// Copies the atlas's pixels, which every command's texture is taken to be.
    void load_fonts(const ImFontAtlas& fonts);

    /// To black, as a cleared OpenGL canvas is.
    static void clear(const PixelImage& image, const PixelArea& area);

    /// Each command within its clip rectangle and the image. The frame is one that passed the
    /// check at the door (`FrameCheck`): its indices are not looked at again.
    void draw(const ImDrawData& frame, const PixelImage& image) const;

    /// Of the atlas, as straight RGBA, for a point in its texture coordinates.
    struct Texel {
        float red, green, blue, alpha; ///< 0 to 1.
    };

private:
    Texel sample(float u, float v) const;
    /// The same, of alpha alone.
    float sample_alpha(float u, float v) const;

    struct Triangle;
    using Corners = std::array<const ImDrawVert*, 3>;
    using Places = std::array<ImVec2, 3>;

    void draw_triangle(Corners corners, Places places, const PixelImage& image,
                       const PixelArea& clip) const;
    Triangle set_up(const Corners& corners, const Places& places) const;
    void shade_run(const Triangle& triangle, std::uint32_t* row, int y, int first, int last) const;
    void text_run(const Triangle& triangle, std::uint32_t* row, int y, int first, int last) const;

    /// The four texels around a point, and how far it lies towards the right and lower ones.
    struct Footprint {
        std::array<std::uint32_t, 4> texels; ///< Upper left, upper right, lower left, lower right.
        float right_share, lower_share;
    };
    Footprint footprint(float u, float v) const;
    /// Of one channel of the texels, from 0 to 1.
    static float filtered(const Footprint& around, int shift);

    std::vector<std::uint32_t> atlas_; ///< As the toolkit's RGBA32: red in the lowest byte.
    int atlas_width_ = 0, atlas_height_ = 0;
    /// What most triangles sample all over, known before they ask.
    ImVec2 white_place_{-1, -1};
    Texel white_{1, 1, 1, 1};
    bool white_is_white_ = true; ///< So that it leaves colours as they are.
    /// Whether every texel is white but for its alpha, as in the toolkit's own atlas.
    bool alpha_only_ = true;
};

} // namespace tavrin::window
