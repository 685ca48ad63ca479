#include "util/text.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>

namespace tavrin {
namespace {

constexpr std::string_view REPLACEMENT_CHARACTER = "\uFFFD";
constexpr utf8proc_int32_t INVALID = -1;
constexpr utf8proc_int32_t NEXT_LINE = 0x85;

struct Character {
    utf8proc_int32_t code;
    std::size_t size;
};

bool is_continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// A sequence that breaks off counts as one error together with the bytes it did get.
std::size_t invalid_sequence_size(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    const std::size_t longest = lead >= 0xF0 && lead <= 0xF4 ? 3 : (lead >> 4 == 0xE ? 2 : 1);
    std::size_t size = 1;
    while (size < std::min(longest, bytes.size()) && is_continuation(bytes[size])) ++size;
    return size;
}

Character first_character(std::string_view bytes) {
    utf8proc_int32_t code = INVALID;
    const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(bytes.data()),
                                       std::ssize(bytes), &code);
    if (size <= 0) return {INVALID, invalid_sequence_size(bytes)};
    return {code, static_cast<std::size_t>(size)};
}

bool is_white_space(utf8proc_int32_t code) {
    if (code == INVALID) return false;
    if ((code >= '\t' && code <= '\r') || code == NEXT_LINE) return true;
    const auto category = utf8proc_category(code);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL ||
           category == UTF8PROC_CATEGORY_ZP;
}

/// The size in bytes of the leading run of characters whose code passes the test.
template <class Test>
std::size_t leading_run(std::string_view text, Test test) {
    std::size_t size = 0;
    while (size < text.size()) {
        const Character next = first_character(text.substr(size));
        if (!test(next.code)) break;
        size += next.size;
    }
    return size;
}

std::size_t leading_valid(std::string_view bytes) {
    return leading_run(bytes, [](auto code) { return code != INVALID; });
}

bool is_cased(utf8proc_int32_t code) {
    return code != INVALID && utf8proc_tolower(code) != utf8proc_toupper(code);
}

/// Many scripts write their vowels as marks, which Unicode counts as letters. utf8proc lacks that
/// property, but the combining class tells them from accents, which are classed by position alone.
bool is_vowel_sign(const utf8proc_property_t& mark) {
    const int combining_class = mark.combining_class;
    return !mark.ignorable &&
           (combining_class == 0 || (combining_class >= 10 && combining_class < 200));
}

bool is_alphanumeric(utf8proc_int32_t code) {
    if (code == INVALID) return false;
    const auto category = utf8proc_category(code);
    if (category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC)
        return is_vowel_sign(*utf8proc_get_property(code));
    return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) ||
           (category >= UTF8PROC_CATEGORY_ND && category <= UTF8PROC_CATEGORY_NO) || is_cased(code);
}

std::string encode(utf8proc_int32_t code) {
    if (code == INVALID) return std::string(REPLACEMENT_CHARACTER);
    std::array<utf8proc_uint8_t, 4> bytes{};
    return {bytes.begin(), bytes.begin() + utf8proc_encode_char(code, bytes.data())};
}

std::string lower_case_of(utf8proc_int32_t code, bool ends_word) {
    if (code == U'İ') return "i\u0307";
    if (code == U'Σ' && ends_word) return "ς";
    return encode(utf8proc_tolower(code));
}

char lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

bool is_utf8(std::string_view bytes) {
    return leading_valid(bytes) == bytes.size();
}

std::string to_valid_utf8(std::string_view bytes) {
    std::string text;
    while (true) {
        const std::size_t valid = leading_valid(bytes);
        text += bytes.substr(0, valid);
        bytes.remove_prefix(valid);
        if (bytes.empty()) return text;
        text += REPLACEMENT_CHARACTER;
        bytes.remove_prefix(invalid_sequence_size(bytes));
    }
}

std::string_view trim(std::string_view text) {
    text.remove_prefix(leading_run(text, is_white_space));
    while (!text.empty()) {
        std::size_t start = text.size() - 1;
        while (start > 0 && is_continuation(text[start])) --start;
        const Character last = first_character(text.substr(start));
        if (start + last.size != text.size() || !is_white_space(last.code)) break;
        text.remove_suffix(last.size);
    }
    return text;
}

std::string_view first_word(std::string_view text) {
    text.remove_prefix(leading_run(text, is_white_space));
    return text.substr(0, leading_run(text, [](auto code) { return !is_white_space(code); }));
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
    }
    return lines;
}

std::string to_lower(std::string_view text) {
    std::string lowered;
    bool in_word = false;
    while (!text.empty()) {
        const Character next = first_character(text);
        text.remove_prefix(next.size);
        const bool word_goes_on = !text.empty() && is_cased(first_character(text).code);
        lowered += lower_case_of(next.code, in_word && !word_goes_on);
        in_word = is_cased(next.code);
    }
    return lowered;
}

std::string to_upper(std::string_view text) {
    std::string raised;
    while (!text.empty()) {
        const Character next = first_character(text);
        text.remove_prefix(next.size);
        raised += encode(utf8proc_toupper(next.code));
    }
    return raised;
}

std::string keep_alphanumeric(std::string_view text, std::string_view also_kept, char replacement) {
    std::string kept;
    while (!text.empty()) {
        const Character next = first_character(text);
        if (is_alphanumeric(next.code) || also_kept.find(text.front()) != std::string_view::npos)
            kept += text.substr(0, next.size);
        else
            kept += replacement;
        text.remove_prefix(next.size);
    }
    return kept;
}

std::string ascii_lower(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), lower);
    return lowered;
}

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace tavrin
