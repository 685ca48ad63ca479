#pragma once

#include <algorithm>
#include <span>
#include <string_view>

namespace tavrin {

/// Fills a host's buffer with as many whole UTF-8 characters as fit before the closing zero. On
/// any thread.
inline void copy_text(std::string_view text, std::span<char> buffer) {
    if (buffer.empty()) return;
    std::size_t size = std::min(text.size(), buffer.size() - 1);
    while (size > 0 && size < text.size() && (text[size] & 0xC0) == 0x80) --size;
    buffer[text.copy(buffer.data(), size)] = '\0';
}

} // namespace tavrin
