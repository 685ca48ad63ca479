#pragma once

#include <cstdint>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace tavrin::gui {

enum class Family : std::uint8_t { Sans, Mono };

/// The editor's typefaces, rasterised for one scale. Each is sized so that its capitals are a whole
/// number of pixels high, which keeps small text sharp without hinting.
class Fonts {
public:
    struct Face {
        Family family;
        float cap_height; ///< Pixels.
        ImFont* font;
    };

    /// Fills and builds the atlas, which must outlive this.
    Fonts(ImFontAtlas& atlas, float scale);

    /// The face nearest to a text size in points.
    const Face& face(Family family, float size) const;

    /// Pixels for each point.
    float scale() const { return scale_; }

private:
    float cap_height(float size) const;

    float scale_;
    std::vector<Face> faces_;
};

} // namespace tavrin::gui
