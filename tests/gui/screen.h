#pragma once

#include "gui/toolkit/geometry.h"
#include "gui/toolkit/theme.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ImDrawData;
struct ImFontAtlas;

namespace tavrin::test {

inline constexpr gui::Rect ANYWHERE{-1e6F, -1e6F, 1e6F, 1e6F};

/// The text of a frame, read back from its triangles: what a user would see, and where.
class Screen {
public:
    struct Glyph {
        char32_t character;
        gui::Rect rect; ///< In points.
        gui::Color color;
    };

    Screen(const ImDrawData& frame, const ImFontAtlas& atlas, float scale);

    /// In the order of drawing, without those that are clipped away.
    const std::vector<Glyph>& glyphs() const { return glyphs_; }

    /// The middle glyph of the topmost showing of a text. Blanks are not drawn, and do not count.
    std::optional<Glyph> find(std::string_view text, gui::Rect within = ANYWHERE) const;

    /// Where a window of that title paints its body, clipped or not. Nothing if it is not open.
    std::optional<gui::Rect> window(std::string_view title) const;

private:
    struct Window {
        std::string title;
        gui::Rect body;
    };

    std::vector<Glyph> glyphs_;
    std::vector<Window> windows_;
};

} // namespace tavrin::test
