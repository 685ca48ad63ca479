#pragma once

#include "gui/toolkit/fonts.h"
#include "gui/toolkit/geometry.h"
#include "gui/toolkit/mesh_memo.h"
#include "gui/toolkit/theme.h"

#include <initializer_list>
#include <limits>
#include <span>
#include <string_view>

struct ImDrawList;

namespace tavrin::gui {

struct TextStyle {
    float size = BODY_TEXT_SIZE;
    Color color = TEXT;
    Family family = Family::Sans;

    constexpr float line_height() const { return size * 1.2F; }
};

constexpr TextStyle mono(float size, Color color) {
    return {size, color, Family::Mono};
}

/// The point of a text's box that is put at the given position, as fractions of the box.
struct Anchor {
    float x, y;
};

inline constexpr Anchor LEFT_TOP{0, 0}, CENTER_TOP{0.5F, 0}, RIGHT_TOP{1, 0};
inline constexpr Anchor LEFT{0, 0.5F}, CENTER{0.5F, 0.5F}, RIGHT{1, 0.5F};
inline constexpr Anchor LEFT_BOTTOM{0, 1}, CENTER_BOTTOM{0.5F, 1}, RIGHT_BOTTOM{1, 1};

enum class Corners : std::uint8_t { All, Top, Bottom };

/// What a line is drawn with.
struct Pen {
    Color color;
    float width; ///< In points.
};

/// Draws anti-aliased shapes and text in points. Rectangles, rules and baselines are moved onto
/// whole pixels, so they are sharp at any scale. A copy draws into the same layer.
class Painter {
public:
    Painter(ImDrawList& layer, const Fonts& fonts, MeshMemo& memo)
        : layer_(&layer), fonts_(&fonts), memo_(&memo) {}

    /// A painter for the same layer that draws everything more faintly.
    Painter faded(float opacity) const;

    void fill(Rect rect, Color color, float radius = 0, Corners corners = Corners::All) const;
    /// Inside the edge.
    void outline(Rect rect, Color color, float radius, float width = 1) const;
    void box(Rect rect, Color inside, Color edge, float radius, float edge_width = 1) const;

    void horizontal(float y, float left, float right, Color color, float width = 1) const;
    void vertical(float x, float top, float bottom, Color color, float width = 1) const;

    void disc(Point center, float radius, Color color) const;
    void ring(Point center, float radius, Color color) const;

    /// An open line through the points. Those that are not finite are left out.
    void stroke(std::span<const Point> points, Color color, float width) const;
    /// The same line drawn with each pen in turn, which costs less than as many strokes.
    void stroke(std::span<const Point> points, std::initializer_list<Pen> pens) const;
    void line(Point from, Point to, Color color, float width) const;
    void dashes(std::span<const Point> points, Color color, float dash, float gap) const;

    /// The area between the points and a horizontal line, fading to nothing at the line.
    void gradient(std::span<const Point> points, float baseline, Color color) const;

    /// One line of any bytes, shown as they are. Text wider than `max_width` is first condensed a
    /// little, and then cut short with an ellipsis.
    void text(Point position, Anchor anchor, std::string_view text, TextStyle style,
              float max_width = std::numeric_limits<float>::infinity()) const;
    /// The same, anchored to the matching point of a rectangle and kept within its width.
    void text_in(Rect rect, Anchor anchor, std::string_view text, TextStyle style) const;
    float text_width(std::string_view text, TextStyle style) const;

    /// Draws what `draw(*this, values...)` draws, by copying its triangles if a painter like this
    /// one drew it from the same values in the last frame. `draw` must depend on nothing else: it
    /// can have no captures, and must read no state, not even the clip.
    template <MemoValue... Params>
    void memo(void (*draw)(const Painter&, Params...),
              std::type_identity_t<Params>... values) const {
        static_assert((sizeof(Params) + ... + 0) <= MemoKey::CAPACITY - STATE_BYTES);
        MemoKey key = state_key(reinterpret_cast<void (*)()>(draw));
        ((key << values), ...);
        const auto paint = [&] { draw(*this, values...); };
        memo_->draw(
            *layer_, key, [](const void* call) { (*static_cast<const decltype(paint)*>(call))(); },
            &paint);
    }

    const Fonts& fonts() const { return *fonts_; }
    MeshMemo& mesh_memo() const { return *memo_; }
    /// Pixels for each point.
    float scale() const { return fonts_->scale(); }

private:
    /// Of the key of a drawing, for all that the painter and its layer bring to it.
    static constexpr std::size_t STATE_BYTES = 60;

    std::uint32_t ink(Color color) const;
    float rule_pixels(float width) const;
    MemoKey state_key(void (*draw)()) const;

    // The toolkit's shapes, in pixels. Meshing one costs far more than copying it from the memo.
    static void add_rounded(const Painter& painter, Rect pixels, std::uint32_t ink, float radius,
                            int corners);
    static void add_outline(const Painter& painter, Rect path, std::uint32_t ink, float radius,
                            float thickness);
    static void add_disc(const Painter& painter, Point center, float radius, std::uint32_t ink);
    static void add_ring(const Painter& painter, Point center, float radius, std::uint32_t ink,
                         float thickness);

    ImDrawList* layer_;
    const Fonts* fonts_;
    MeshMemo* memo_;
    float opacity_ = 1;
};

} // namespace tavrin::gui
