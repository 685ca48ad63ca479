#pragma once

#include "util/numeric.h"

#include <cstdint>

namespace tavrin::gui {

/// Alpha is kept apart from the channels: the renderer multiplies them as it blends.
struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    static constexpr Color hex(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }

    /// The same colour at an alpha out of 255.
    constexpr Color at(std::uint8_t new_alpha) const { return {red, green, blue, new_alpha}; }

    /// The opaque colour a fraction of the way to another.
    constexpr Color towards(Color other, float fraction) const {
        const auto mix = [fraction](float from, float to) {
            return saturate<std::uint8_t>(from + (to - from) * fraction);
        };
        return {mix(red, other.red), mix(green, other.green), mix(blue, other.blue)};
    }

    bool operator==(const Color&) const = default;
};

inline namespace theme {

// Each section of the instrument has its accent.
inline constexpr Color ORANGE = Color::hex(0xFF9F43);
inline constexpr Color YELLOW = Color::hex(0xFECA57);
inline constexpr Color GREEN = Color::hex(0x34D399);
inline constexpr Color CYAN = Color::hex(0x22D3EE);
inline constexpr Color BLUE = Color::hex(0x60A5FA);
inline constexpr Color VIOLET = Color::hex(0xA78BFA);
inline constexpr Color RED = Color::hex(0xF87171);
inline constexpr Color PINK = Color::hex(0xF472B6);
inline constexpr Color LIME = Color::hex(0xA3E635);
inline constexpr Color MINT = Color::hex(0x4ADE80);

inline constexpr Color TEXT = Color::hex(0xD4D8E0);
inline constexpr Color TEXT_MUTED = Color::hex(0x7D8594);
inline constexpr Color TEXT_DIM = Color::hex(0x4A505C);

// The neutrals, from dark to light.
inline constexpr Color BLACK = Color::hex(0x000000);
inline constexpr Color WELL = Color::hex(0x0A0C10); ///< Behind graphs, selectors and text fields.
inline constexpr Color BACKDROP = Color::hex(0x0D0F13);
inline constexpr Color BODY = Color::hex(0x16191F); ///< Of panels and windows.
inline constexpr Color GRID = Color::hex(0x1A1E26);
inline constexpr Color FAINT = Color::hex(0x1E222A); ///< Title bands and idle buttons.
inline constexpr Color TRACK = Color::hex(0x262B35); ///< Knob tracks, dark lamps, main grid lines.
inline constexpr Color OUTLINE = Color::hex(0x2A2F3A);
inline constexpr Color HOVERED = Color::hex(0x2C3038);
inline constexpr Color PRESSED = Color::hex(0x393D45);
inline constexpr Color HOVERED_OUTLINE = Color::hex(0x5D616B);
inline constexpr Color WHITE = Color::hex(0xFFFFFF);

inline constexpr Color SELECTION = CYAN.at(89);

inline constexpr float BODY_TEXT_SIZE = 12;
inline constexpr float BUTTON_TEXT_SIZE = 11.5F;
inline constexpr float CONTROL_HEIGHT = 20;
inline constexpr float CONTROL_RADIUS = 4;
inline constexpr float DISABLED_OPACITY = 0.4F;

/// The colour at an opacity from 0 to 1.
constexpr Color alpha(Color color, float opacity) {
    return color.at(saturate<std::uint8_t>(opacity * 255));
}

constexpr Color lighten(Color color, float fraction) {
    return color.towards(WHITE, fraction);
}

} // namespace theme
} // namespace tavrin::gui
