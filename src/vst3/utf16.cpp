/*
 * Converts between the plugin's UTF-8 texts and the host's zero-terminated UTF-16, one unit for
 * each character.
 */
#include "vst3/utf16.h"

#include <utf8proc.h>

namespace tavrin::vst3 {
namespace {

constexpr utf8proc_int32_t REPLACEMENT = 0xFFFD;

utf8proc_int32_t single_unit(utf8proc_int32_t code) {
    // Also catches the negative code that utf8proc gives for a broken sequence, and lone
    // surrogates, which are not valid code points.
    return code >= 0 && code <= 0xFFFF && utf8proc_codepoint_valid(code) ? code : REPLACEMENT;
}

} // namespace

void copy_utf16(std::string_view text, std::span<std::int16_t> buffer) {
    std::size_t size = 0;
    // One place is held back for the zero, which is written even for an empty text, so the buffer
    // must have at least one.
    while (!text.empty() && size + 1 < buffer.size()) {
        utf8proc_int32_t code = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(
            reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &code);
        // A broken sequence gives a negative length; skipping one byte keeps the loop moving.
        text.remove_prefix(length > 0 ? length : 1);
        buffer[size++] = static_cast<std::int16_t>(single_unit(code));
    }
    buffer[size] = 0;
}

std::string from_utf16(const std::int16_t* units) {
    std::string text;
    for (std::size_t index = 0; index < TEXT_UNITS && units[index] != 0; ++index) {
        utf8proc_uint8_t bytes[4];
        // Made unsigned first, or units from 0x8000 up would turn negative and be replaced.
        const utf8proc_int32_t code = single_unit(static_cast<std::uint16_t>(units[index]));
        text.append(bytes, bytes + utf8proc_encode_char(code, bytes));
    }
    return text;
}

} // namespace tavrin::vst3
