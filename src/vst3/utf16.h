#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// No name or value text has a character that takes two UTF-16 units, so those become U+FFFD.

namespace tavrin::vst3 {

/// The size of the texts that cross the interface as a bare pointer.
inline constexpr std::size_t TEXT_UNITS = 128;

/// Fills a host's buffer with as much as fits before the closing zero.
void copy_utf16(std::string_view text, std::span<std::int16_t> buffer);

/// Reads up to the closing zero, or `TEXT_UNITS`.
std::string from_utf16(const std::int16_t* units);

} // namespace tavrin::vst3
