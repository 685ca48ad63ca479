#include "gui/toolkit/fonts.h"

#include "gui/toolkit/font_files.h"

#include <imgui.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace tavrin::gui {
namespace {

constexpr float CAP_HEIGHT_PER_SIZE = 0.69F;

/// Cap heights in pixels up to this find their face in a table; the editor's are well below.
constexpr std::size_t LARGEST_LOOKED_UP = 64;

// Rasterising takes time at every opening, so only the sizes in use are, and only those that show
// the names of presets and files get more than the editor's own characters.
constexpr float NAME_SIZES[] = {8.5F, 9, 9.5F, 10, 10.5F, 11, 11.5F, 12, 13};
constexpr float HEADING_SIZES[] = {14, 16, 22};
constexpr float MONO_SIZES[] = {7.5F, 8, 8.5F, 9, 9.5F, 11};

/// Shown for a character that is not among these.
constexpr ImWchar MISSING = U'□';

// clang-format off
constexpr ImWchar LATIN_1[] = {0x0020, 0x00FF, 0x2026, 0x2026, MISSING, MISSING, 0};
constexpr ImWchar NAME_CHARACTERS[] = {
    0x0020, 0x017F, 0x01A0, 0x01B0, 0x0218, 0x021B, 0x1EA0, 0x1EF9, // Latin
    0x0300, 0x0328,                                                 // combining accents
    0x0384, 0x03CE,                                                 // Greek
    0x0400, 0x045F, 0x0490, 0x0491,                                 // Cyrillic
    0x2010, 0x2026, 0x20AC, 0x20AC, 0x2116, 0x2122, 0x2190, 0x2193, // punctuation and signs
    0x25A0, 0x25A1, 0x25B6, 0x25B6, 0x25C0, 0x25C0, 0x2605, 0x2606, // shapes
    0};
// clang-format on

/// The toolkit sizes a font by its line, from the highest ascender to the lowest descender.
float line_per_cap_height(std::span<const unsigned char> file) {
    stbtt_fontinfo info{};
    stbtt_InitFont(&info, file.data(), 0);
    int ascent = 0;
    int descent = 0;
    int cap_height = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, nullptr);
    stbtt_GetCodepointBox(&info, 'H', nullptr, nullptr, nullptr, &cap_height);
    return static_cast<float>(ascent - descent) / static_cast<float>(cap_height);
}

ImFont* add_font(ImFontAtlas& atlas, Family family, float cap_height, const ImWchar* characters) {
    const std::span<const unsigned char> file = font_file(family);
    ImFontConfig config;
    config.FontData = const_cast<unsigned char*>(file.data());
    config.FontDataSize = static_cast<int>(file.size());
    config.FontDataOwnedByAtlas = false;
    config.SizePixels = cap_height * line_per_cap_height(file);
    config.GlyphRanges = characters;
    config.OversampleH = cap_height < 12 ? 3 : 2; // for glyphs that start between two pixels
    config.RasterizerMultiply = 1.15F;            // light on dark looks thinner than it is
    return atlas.AddFont(&config);
}

} // namespace

Fonts::Fonts(ImFontAtlas& atlas, float scale) : scale_(scale) {
    const auto add = [&](Family family, std::span<const float> sizes, const ImWchar* characters) {
        for (const float size : sizes) {
            const float height = cap_height(size);
            if (!faces_.empty() && faces_.back().family == family &&
                faces_.back().cap_height == height)
                continue;
            faces_.push_back({family, height, add_font(atlas, family, height, characters)});
        }
    };
    add(Family::Sans, NAME_SIZES, NAME_CHARACTERS);
    add(Family::Sans, HEADING_SIZES, LATIN_1);
    add(Family::Mono, MONO_SIZES, LATIN_1);

    atlas.Flags |= ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoPowerOfTwoHeight;
    atlas.Build();
    for (const Face& built : faces_) {
        built.font->FallbackChar = MISSING;
        built.font->BuildLookupTable();
        // At the size of a knob's value the dotted zero reads as an eight.
        if (built.family == Family::Mono) built.font->AddRemapChar('0', 'O');
    }
    for (const Family family : {Family::Sans, Family::Mono}) {
        std::vector<std::size_t>& nearest = nearest_[static_cast<std::size_t>(family)];
        for (std::size_t height = 0; height <= LARGEST_LOOKED_UP; ++height) {
            const Face& found = nearest_face(family, static_cast<float>(height));
            nearest.push_back(static_cast<std::size_t>(&found - faces_.data()));
        }
    }
}

const Fonts::Face& Fonts::face(Family family, float size) const {
    const float height = cap_height(size);
    const std::vector<std::size_t>& nearest = nearest_[static_cast<std::size_t>(family)];
    const auto whole = static_cast<std::size_t>(height);
    return whole < nearest.size() ? faces_[nearest[whole]] : nearest_face(family, height);
}

const Fonts::Face& Fonts::nearest_face(Family family, float cap_height) const {
    return *std::ranges::min_element(faces_, {}, [&](const Face& candidate) {
        return candidate.family == family ? std::abs(candidate.cap_height - cap_height) : INFINITY;
    });
}

float Fonts::cap_height(float size) const {
    return std::max(std::round(size * scale_ * CAP_HEIGHT_PER_SIZE), 1.0F);
}

} // namespace tavrin::gui
