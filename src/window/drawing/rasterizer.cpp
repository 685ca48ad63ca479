#include "window/drawing/rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tavrin::window {
namespace {

/// Vertices snap to a 256th of a pixel, as graphics cards' rasterisers commonly do.
constexpr int SUBPIXEL_BITS = 8;
constexpr std::int64_t SUBPIXELS = std::int64_t{1} << SUBPIXEL_BITS;
constexpr std::int64_t HALF_PIXEL = SUBPIXELS / 2;

/// How far from the picture's corner, in pixels, a triangle's corners may lie for its edge
/// functions to be exact in 64 bits; a triangle with a corner farther is not drawn. Snapped, such
/// a corner is at most 2^28 subpixels out and a side spans at most 2^29, so the products of two
/// spans (the area, and a side's value at the origin) are at most 2^58 and their sums 2^59; the
/// steps across a picture of at most 2^15 pixels a side add less than 2^53. That leaves nearly a
/// factor of 16 below 2^63. No window comes near it.
constexpr float EDGE_FUNCTION_REACH = 1 << 20;

constexpr float CHANNEL_MAX = 255;

/// From how many pixels across a triangle finds its rows' runs from where its sides cross them,
/// rather than by testing each pixel.
constexpr std::int64_t NARROWEST_WORTH_NARROWING = 8;

/// A corner in subpixels.
struct Corner {
    std::int64_t x, y;
};

/// Of a place in subpixels, the first pixel whose centre is not before it.
std::int64_t first_pixel_from(std::int64_t place) {
    return -((HALF_PIXEL - place) >> SUBPIXEL_BITS); // shifting floors
}

/// The last pixel whose centre is not after it.
std::int64_t last_pixel_to(std::int64_t place) {
    return (place - HALF_PIXEL) >> SUBPIXEL_BITS;
}

/// Of one side of a triangle whose corners run clockwise on the screen: at a pixel's centre,
/// how far inside the side it is (times the side's length), exactly.
struct Edge {
    std::int64_t per_pixel = 0; ///< Rightwards.
    std::int64_t per_row = 0;   ///< Downwards.
    std::int64_t at_origin = 0; ///< At the centre of pixel (0, 0).
    std::int64_t least = 0;     ///< Inside from here: 0 on a left or bottom side, else 1.
    double reciprocal = 0;      ///< Of the size of `per_pixel`, once narrowing needs it.

    Edge() = default;
    Edge(Corner from, Corner to) {
        const std::int64_t dx = to.x - from.x;
        const std::int64_t dy = to.y - from.y;
        per_pixel = -dy * SUBPIXELS;
        per_row = dx * SUBPIXELS;
        at_origin = dx * (HALF_PIXEL - from.y) - dy * (HALF_PIXEL - from.x);
        // Of two triangles that share a side, the pixel centres on it belong to the one right of
        // it, or above it if it is level: OpenGL's rule, as its rows count upwards.
        const bool left_or_bottom = dy < 0 || (dy == 0 && dx < 0);
        least = left_or_bottom ? 0 : 1;
    }

    std::int64_t at(std::int64_t x, int row) const {
        return at_origin + per_row * row + per_pixel * x;
    }

    /// Whether all of an area's pixels are inside this side.
    bool holds(std::int64_t left, std::int64_t right, int top, int bottom) const {
        return at(per_pixel >= 0 ? left : right, per_row >= 0 ? top : bottom) >= least;
    }

    /// Narrows a row's run of pixels, first..last, to those inside: where the side crosses the row,
    /// estimated in floating point and put right by exact tests.
    void narrow(int row, std::int64_t& first, std::int64_t& last) const {
        const std::int64_t at_row = at_origin + per_row * row;
        const auto inside = [&](std::int64_t x) { return at_row + per_pixel * x >= least; };
        const auto near = [&](double x) {
            return static_cast<std::int64_t>(
                std::clamp(x, static_cast<double>(first - 1), static_cast<double>(last + 1)));
        };
        if (per_pixel > 0) {
            std::int64_t x = near(static_cast<double>(least - at_row) * reciprocal);
            while (x <= last && !inside(x)) ++x;
            while (x > first && inside(x - 1)) --x;
            first = std::max(first, x);
        } else if (per_pixel < 0) {
            std::int64_t x = near(static_cast<double>(at_row - least) * reciprocal);
            while (x >= first && !inside(x)) --x;
            while (x < last && inside(x + 1)) ++x;
            last = std::min(last, x);
        } else if (at_row < least) {
            last = first - 1;
        }
    }

    /// Once it is known to be needed.
    void prepare_narrowing() {
        if (per_pixel != 0)
            reciprocal = 1 / static_cast<double>(per_pixel > 0 ? per_pixel : -per_pixel);
    }
};

/// Narrows a row's run of pixels, first..last, to those inside by testing each: in a small
/// triangle, cheaper than working out where its sides cross the row. `values` are the sides' at
/// the first pixel, less their least values inside.
void find_run(const std::array<Edge, 3>& edges, const std::array<std::int64_t, 3>& values,
              std::int64_t& first, std::int64_t& last) {
    std::int64_t a = values[0], b = values[1], c = values[2];
    const auto step = [&] {
        a += edges[0].per_pixel;
        b += edges[1].per_pixel;
        c += edges[2].per_pixel;
    };
    const auto inside = [&] { return (a | b | c) >= 0; }; // no sign bit set
    std::int64_t x = first;
    for (; x <= last && !inside(); ++x) step();
    first = x;
    for (; x <= last && inside(); ++x) step(); // the pixels inside a convex shape are in one run
    last = x - 1;
}

/// The pixels whose centres lie within a triangle's bounds and its clip.
struct Bounds {
    std::int64_t first_column, last_column;
    int first_row, last_row;
};

/// Calls `shade(row, first, last)` for each row's run of pixels inside the triangle.
template <class Shade>
void for_each_run(std::array<Edge, 3>& edges, const Bounds& bounds, const Shade& shade) {
    const auto shade_any = [&](int y, std::int64_t first, std::int64_t last) {
        if (first <= last) shade(y, static_cast<int>(first), static_cast<int>(last));
    };
    if (bounds.last_column - bounds.first_column < NARROWEST_WORTH_NARROWING) {
        std::array<std::int64_t, 3> row_start{};
        for (std::size_t k = 0; k < 3; ++k)
            row_start[k] = edges[k].at(bounds.first_column, bounds.first_row) - edges[k].least;
        for (int y = bounds.first_row; y <= bounds.last_row; ++y) {
            std::int64_t first = bounds.first_column, last = bounds.last_column;
            find_run(edges, row_start, first, last);
            shade_any(y, first, last);
            for (std::size_t k = 0; k < 3; ++k) row_start[k] += edges[k].per_row;
        }
        return;
    }
    // Only the sides that cut through the area drawn narrow its rows: a large shape clipped to a
    // small area fills it, or most of its rows, whole.
    std::array<const Edge*, 3> cutting{};
    std::size_t cutting_count = 0;
    for (Edge& edge : edges) {
        if (edge.holds(bounds.first_column, bounds.last_column, bounds.first_row, bounds.last_row))
            continue;
        edge.prepare_narrowing();
        cutting[cutting_count++] = &edge;
    }
    for (int y = bounds.first_row; y <= bounds.last_row; ++y) {
        std::int64_t first = bounds.first_column, last = bounds.last_column;
        for (std::size_t k = 0; k < cutting_count; ++k) cutting[k]->narrow(y, first, last);
        shade_any(y, first, last);
    }
}

/// How a triangle's corners lie, for interpolating over it.
struct Shape {
    ImVec2 first; ///< The first corner.
    ImVec2 to_second, to_third;
    float inverse_area = 0; ///< Of twice the area; 0 where the corners are in a line.

    explicit Shape(const std::array<ImVec2, 3>& at) : first(at[0]) {
        to_second = {at[1].x - first.x, at[1].y - first.y};
        to_third = {at[2].x - first.x, at[2].y - first.y};
        const float area = to_second.x * to_third.y - to_third.x * to_second.y;
        if (area != 0) inverse_area = 1 / area;
    }
};

/// A quantity interpolated linearly over a triangle, as a function of the place of a pixel's
/// centre. Computed from the place itself rather than stepped along, so that a pixel's value does
/// not depend on where drawing started; and from the first corner, so as to keep its precision.
struct Plane {
    ImVec2 from;
    float at_from = 0, per_x = 0, per_y = 0;

    Plane() = default;
    /// Through the corners' values.
    Plane(const Shape& shape, const std::array<float, 3>& value)
        : from(shape.first), at_from(value[0]) {
        const float to_second = value[1] - value[0], to_third = value[2] - value[0];
        per_x = (to_second * shape.to_third.y - to_third * shape.to_second.y) * shape.inverse_area;
        per_y = (to_third * shape.to_second.x - to_second * shape.to_third.x) * shape.inverse_area;
    }

    float row_start(int row) const {
        return at_from + per_y * (static_cast<float>(row) + 0.5F - from.y);
    }
    float at(float row_start, int column) const {
        return row_start + per_x * (static_cast<float>(column) + 0.5F - from.x);
    }
};

struct Colour {
    float red, green, blue; ///< 0 to 255.
    float alpha;            ///< 0 to 1.
};

Colour colour_of(ImU32 packed) {
    const auto channel = [packed](int shift) {
        return static_cast<float>((packed >> shift) & 0xFFU);
    };
    return {channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT), channel(IM_COL32_B_SHIFT),
            channel(IM_COL32_A_SHIFT) / CHANNEL_MAX};
}

/// Of a value from 0 to 255; 0 for one that is not a number.
unsigned nearest_step(float value) {
    return static_cast<unsigned>(std::lrint(value)) & 0xFFU;
}

/// A pixel's three channels, each in a 16-bit lane of its own, so that one multiplication scales
/// them all and no product of two channels spills into the next lane.
using Lanes = std::uint64_t;
constexpr Lanes LOW_BYTES = 0x00FF'00FF'00FF;
constexpr Lanes HALVES = 0x0080'0080'0080;
constexpr unsigned OPAQUE = 255;

Lanes spread(std::uint32_t pixel) {
    const Lanes rgb = pixel;
    return (rgb & 0xFFU) | ((rgb & 0xFF00U) << 8) | ((rgb & 0xFF0000U) << 16);
}

std::uint32_t gathered(Lanes lanes) {
    return static_cast<std::uint32_t>((lanes & 0xFFU) | ((lanes >> 8) & 0xFF00U) |
                                      ((lanes >> 16) & 0xFF0000U));
}

/// A colour to blend, in whole steps of 255 as the picture holds them.
struct Paint {
    Lanes channels = 0; ///< Red, green, blue.
    unsigned alpha = 0; ///< 0 to 255.

    Paint() = default;
    /// The toolkit's colour as it stands.
    explicit Paint(ImU32 packed)
        : channels(spread(((packed >> IM_COL32_R_SHIFT) & 0xFFU) << 16 |
                          ((packed >> IM_COL32_G_SHIFT) & 0xFFU) << 8 |
                          ((packed >> IM_COL32_B_SHIFT) & 0xFFU))),
          alpha((packed >> IM_COL32_A_SHIFT) & 0xFFU) {}
    Paint(float red, float green, float blue, float alpha_share) {
        channels = spread(nearest_step(red) << 16 | nearest_step(green) << 8 | nearest_step(blue));
        alpha = nearest_step(alpha_share * CHANNEL_MAX);
    }
};

/// Of colour × alpha + under × (255 − alpha) in each lane, which never passes 255 × 255, the
/// nearest whole multiple of 255, divided by it.
std::uint32_t blend(std::uint32_t under, Lanes over_times_alpha, unsigned alpha) {
    Lanes sum = over_times_alpha + spread(under) * (OPAQUE - alpha) + HALVES;
    sum += (sum >> 8) & LOW_BYTES;
    return gathered(sum >> 8);
}

Paint tinted(const Colour& colour, const Rasterizer::Texel& texel) {
    return {colour.red * texel.red, colour.green * texel.green, colour.blue * texel.blue,
            colour.alpha * texel.alpha};
}

bool edge_functions_fit(const ImVec2& place) {
    return std::abs(place.x) <= EDGE_FUNCTION_REACH &&
           std::abs(place.y) <= EDGE_FUNCTION_REACH; // false for NaN too
}

Corner snapped(const ImVec2& place) {
    return {std::lrint(place.x * static_cast<float>(SUBPIXELS)),
            std::lrint(place.y * static_cast<float>(SUBPIXELS))};
}

/// A texture coordinate as sampled: beyond the atlas's edges, its edge texels are; a coordinate
/// that is not a number samples its corner.
float within_texture(float value) {
    constexpr float BEFORE = -1, AFTER = 2;
    if (!(value >= BEFORE)) return value < BEFORE ? BEFORE : 0;
    return std::min(value, AFTER);
}

} // namespace

/// What a triangle draws, ready for its rows.
struct Rasterizer::Triangle {
    enum class Shading {
        Solid,    ///< One colour throughout.
        Fading,   ///< One colour, its alpha changing: the soft edges of shapes.
        Shaded,   ///< Colours changing, the texture the same throughout.
        Text,     ///< One colour, its alpha the texture's: text, from an atlas of alpha alone.
        Textured, ///< Texture coordinates changing, and maybe colours too.
    };

    Shading shading = Shading::Solid;
    Paint paint;                  ///< Where it is the same throughout, with the texture's.
    Texel texel{};                ///< Where the texture is the same throughout.
    std::array<Plane, 4> colours; ///< Red, green, blue, alpha, where they change.
    Plane u, v;                   ///< Where the texture coordinates change.
};

void Rasterizer::load_fonts(const ImFontAtlas& fonts) {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    const_cast<ImFontAtlas&>(fonts).GetTexDataAsRGBA32(&pixels, &width, &height);
    if (!pixels || width <= 0 || height <= 0) return;
    atlas_width_ = width;
    atlas_height_ = height;
    atlas_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::copy_n(reinterpret_cast<const std::uint32_t*>(pixels), atlas_.size(), atlas_.begin());
    white_place_ = fonts.TexUvWhitePixel;
    white_ = sample(white_place_.x, white_place_.y);
    white_is_white_ = white_.red == 1 && white_.green == 1 && white_.blue == 1 && white_.alpha == 1;
    constexpr std::uint32_t RGB = ~IM_COL32_A_MASK;
    alpha_only_ =
        std::ranges::all_of(atlas_, [](std::uint32_t texel) { return (texel & RGB) == RGB; });
}

void Rasterizer::clear(const PixelImage& image, const PixelArea& area) {
    const PixelArea inside = area.overlap(image.area());
    for (int y = inside.top; y < inside.bottom; ++y)
        std::fill(image.row(y) + inside.left, image.row(y) + inside.right, 0U);
}

Rasterizer::Footprint Rasterizer::footprint(float u, float v) const {
    const float x = within_texture(u) * static_cast<float>(atlas_width_) - 0.5F;
    const float y = within_texture(v) * static_cast<float>(atlas_height_) - 0.5F;
    const auto left = static_cast<float>(detail::floor_of(x));
    const auto top = static_cast<float>(detail::floor_of(y));
    const auto clamped = [](float at, int size) {
        return static_cast<std::size_t>(std::clamp(static_cast<int>(at), 0, size - 1));
    };
    const std::size_t x0 = clamped(left, atlas_width_), x1 = clamped(left + 1, atlas_width_);
    const std::size_t y0 = clamped(top, atlas_height_) * atlas_width_;
    const std::size_t y1 = clamped(top + 1, atlas_height_) * atlas_width_;
    return {
        {atlas_[y0 + x0], atlas_[y0 + x1], atlas_[y1 + x0], atlas_[y1 + x1]}, x - left, y - top};
}

float Rasterizer::filtered(const Footprint& around, int shift) {
    const auto of = [&](std::size_t k) {
        return static_cast<float>((around.texels[k] >> shift) & 0xFFU);
    };
    const float upper = of(0) + (of(1) - of(0)) * around.right_share;
    const float lower = of(2) + (of(3) - of(2)) * around.right_share;
    return (upper + (lower - upper) * around.lower_share) / CHANNEL_MAX;
}

Rasterizer::Texel Rasterizer::sample(float u, float v) const {
    if (atlas_.empty()) return {1, 1, 1, 1};
    const Footprint around = footprint(u, v);
    return {filtered(around, IM_COL32_R_SHIFT), filtered(around, IM_COL32_G_SHIFT),
            filtered(around, IM_COL32_B_SHIFT), filtered(around, IM_COL32_A_SHIFT)};
}

float Rasterizer::sample_alpha(float u, float v) const {
    return atlas_.empty() ? 1 : filtered(footprint(u, v), IM_COL32_A_SHIFT);
}

void Rasterizer::draw(const ImDrawData& frame, const PixelImage& image) const {
    // From the frame for each corner: a copy of its placement held here made the editor's frames
    // some 3 % slower to draw.
    const auto place = [&frame](const ImDrawVert* corner) {
        return Placement(frame).pixel_of(corner->pos);
    };
    for (int l = 0; l < frame.CmdListsCount; ++l) {
        const ImDrawList& list = *frame.CmdLists[l];
        for (const ImDrawCmd& command : list.CmdBuffer) {
            // A callback would draw with a graphics API; the toolkit's own reset has nothing to do.
            if (command.UserCallback) continue;
            const PixelArea clip = scissor_of(frame, command).overlap(image.area());
            if (clip.empty()) continue;
            const ImDrawIdx* const index = list.IdxBuffer.Data + command.IdxOffset;
            const ImDrawVert* const vertices = list.VtxBuffer.Data + command.VtxOffset;
            for (unsigned k = 0; k + 2 < command.ElemCount; k += 3) {
                const Corners corners{&vertices[index[k]], &vertices[index[k + 1]],
                                      &vertices[index[k + 2]]};
                draw_triangle(corners, {place(corners[0]), place(corners[1]), place(corners[2])},
                              image, clip);
            }
        }
    }
}

void Rasterizer::draw_triangle(Corners corners, Places places, const PixelImage& image,
                               const PixelArea& clip) const {
    if (!std::ranges::all_of(places, edge_functions_fit)) return;
    std::array<Corner, 3> snaps{snapped(places[0]), snapped(places[1]), snapped(places[2])};
    const std::int64_t area = (snaps[1].x - snaps[0].x) * (snaps[2].y - snaps[0].y) -
                              (snaps[1].y - snaps[0].y) * (snaps[2].x - snaps[0].x);
    if (area == 0) return;
    if (area < 0) { // so that the corners run clockwise on the screen
        std::swap(corners[1], corners[2]);
        std::swap(places[1], places[2]);
        std::swap(snaps[1], snaps[2]);
    }

    // The pixels whose centres lie within the corners' bounds.
    const auto [least_x, most_x] = std::minmax({snaps[0].x, snaps[1].x, snaps[2].x});
    const auto [least_y, most_y] = std::minmax({snaps[0].y, snaps[1].y, snaps[2].y});
    const std::int64_t first_column = std::max<std::int64_t>(clip.left, first_pixel_from(least_x));
    const std::int64_t last_column = std::min<std::int64_t>(clip.right - 1, last_pixel_to(most_x));
    const auto first_row =
        static_cast<int>(std::max<std::int64_t>(clip.top, first_pixel_from(least_y)));
    const auto last_row =
        static_cast<int>(std::min<std::int64_t>(clip.bottom - 1, last_pixel_to(most_y)));
    if (first_column > last_column || first_row > last_row) return;

    const Triangle triangle = set_up(corners, places);
    std::array edges{Edge(snaps[0], snaps[1]), Edge(snaps[1], snaps[2]), Edge(snaps[2], snaps[0])};
    for_each_run(
        edges, {first_column, last_column, first_row, last_row},
        [&](int y, int first, int last) { shade_run(triangle, image.row(y), y, first, last); });
}

Rasterizer::Triangle Rasterizer::set_up(const Corners& corners, const Places& places) const {
    const ImDrawVert& a = *corners[0];
    const ImDrawVert& b = *corners[1];
    const ImDrawVert& c = *corners[2];
    constexpr ImU32 RGB = ~IM_COL32_A_MASK;
    const bool same_uv =
        a.uv.x == b.uv.x && a.uv.x == c.uv.x && a.uv.y == b.uv.y && a.uv.y == c.uv.y;
    const bool same_rgb = ((a.col ^ b.col) & RGB) == 0 && ((a.col ^ c.col) & RGB) == 0;
    const bool same_colour = a.col == b.col && a.col == c.col;

    Triangle triangle;
    const bool white = same_uv && a.uv.x == white_place_.x && a.uv.y == white_place_.y;
    if (same_uv) triangle.texel = white ? white_ : sample(a.uv.x, a.uv.y);
    triangle.paint =
        white && white_is_white_ ? Paint(a.col) : tinted(colour_of(a.col), triangle.texel);
    if (same_uv && same_colour) {
        triangle.shading = Triangle::Shading::Solid;
        return triangle;
    }
    const Shape shape(places);
    const auto plane = [&](auto value) { return Plane(shape, {value(a), value(b), value(c)}); };
    if (same_colour && alpha_only_) {
        triangle.shading = Triangle::Shading::Text;
        triangle.paint = Paint(a.col);
        triangle.u = plane([](const ImDrawVert& vertex) { return vertex.uv.x; });
        triangle.v = plane([](const ImDrawVert& vertex) { return vertex.uv.y; });
        return triangle;
    }
    const auto channel = [&](int shift) {
        return plane([shift](const ImDrawVert& vertex) {
            return static_cast<float>((vertex.col >> shift) & 0xFFU);
        });
    };
    triangle.colours[3] = channel(IM_COL32_A_SHIFT);
    if (same_uv && same_rgb) {
        triangle.shading = Triangle::Shading::Fading;
        return triangle;
    }
    triangle.colours[0] = channel(IM_COL32_R_SHIFT);
    triangle.colours[1] = channel(IM_COL32_G_SHIFT);
    triangle.colours[2] = channel(IM_COL32_B_SHIFT);
    if (same_uv) {
        triangle.shading = Triangle::Shading::Shaded;
    } else {
        triangle.shading = Triangle::Shading::Textured;
        triangle.u = plane([](const ImDrawVert& vertex) { return vertex.uv.x; });
        triangle.v = plane([](const ImDrawVert& vertex) { return vertex.uv.y; });
    }
    return triangle;
}

void Rasterizer::shade_run(const Triangle& triangle, std::uint32_t* row, int y, int first,
                           int last) const {
    using Shading = Triangle::Shading;
    const auto colour_at = [&](const std::array<float, 4>& starts, int x) {
        const auto value = [&](int k, float most) {
            return std::clamp(triangle.colours[k].at(starts[k], x), 0.0F, most);
        };
        return Colour{value(0, CHANNEL_MAX), value(1, CHANNEL_MAX), value(2, CHANNEL_MAX),
                      value(3, CHANNEL_MAX) / CHANNEL_MAX};
    };
    switch (triangle.shading) {
    case Shading::Solid: {
        const Paint& paint = triangle.paint;
        if (paint.alpha >= OPAQUE) {
            std::fill(row + first, row + last + 1, gathered(paint.channels));
        } else if (paint.alpha > 0) {
            const Lanes times_alpha = paint.channels * paint.alpha;
            for (int x = first; x <= last; ++x) row[x] = blend(row[x], times_alpha, paint.alpha);
        }
        return;
    }
    case Shading::Fading: {
        const Plane& alpha = triangle.colours[3];
        const float start = alpha.row_start(y);
        const float scale = triangle.texel.alpha;
        const Lanes channels = triangle.paint.channels;
        for (int x = first; x <= last; ++x) {
            const unsigned share =
                nearest_step(std::clamp(alpha.at(start, x), 0.0F, CHANNEL_MAX) * scale);
            row[x] = blend(row[x], channels * share, share);
        }
        return;
    }
    case Shading::Text: text_run(triangle, row, y, first, last); return;
    case Shading::Shaded:
    case Shading::Textured: {
        const std::array starts{triangle.colours[0].row_start(y), triangle.colours[1].row_start(y),
                                triangle.colours[2].row_start(y), triangle.colours[3].row_start(y)};
        const bool textured = triangle.shading == Shading::Textured;
        const float u_start = triangle.u.row_start(y), v_start = triangle.v.row_start(y);
        for (int x = first; x <= last; ++x) {
            const Texel texel = textured
                                    ? sample(triangle.u.at(u_start, x), triangle.v.at(v_start, x))
                                    : triangle.texel;
            const Paint paint = tinted(colour_at(starts, x), texel);
            row[x] = blend(row[x], paint.channels * paint.alpha, paint.alpha);
        }
        return;
    }
    }
}

void Rasterizer::text_run(const Triangle& triangle, std::uint32_t* row, int y, int first,
                          int last) const {
    const float u_start = triangle.u.row_start(y), v_start = triangle.v.row_start(y);
    const float vertex_alpha = static_cast<float>(triangle.paint.alpha) / CHANNEL_MAX;
    const Lanes channels = triangle.paint.channels;
    for (int x = first; x <= last; ++x) {
        const float texture_alpha =
            sample_alpha(triangle.u.at(u_start, x), triangle.v.at(v_start, x));
        const unsigned share = nearest_step(vertex_alpha * texture_alpha * CHANNEL_MAX);
        row[x] = blend(row[x], channels * share, share);
    }
}

} // namespace tavrin::window
