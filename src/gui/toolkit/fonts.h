#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace tavrin::gui {

enum class Family : std::uint8_t { Sans, Mono };
inline constexpr std::size_t FAMILY_COUNT = 2;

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
    const Face& nearest_face(Family family, float cap_height) const;

    float scale_;
    std::vector<Face> faces_;
    /// For each family, the index of the nearest face for each whole cap height, from 0.
    std::array<std::vector<std::size_t>, FAMILY_COUNT> nearest_;
};

} // namespace tavrin::gui
