#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 throughout, and nothing here looks at the locale, which belongs to the host.

namespace tavrin {

bool is_utf8(std::string_view bytes);

/// The bytes with each invalid sequence replaced by U+FFFD.
std::string to_valid_utf8(std::string_view bytes);

/// Without the Unicode white space at either end.
std::string_view trim(std::string_view text);

/// The text up to its first Unicode white space, after skipping any at the start.
std::string_view first_word(std::string_view text);

/// Splits at line feeds, dropping a carriage return before one. A final line feed starts no line.
std::vector<std::string_view> split_lines(std::string_view text);

/// Unicode's lower case, for sorting and searching names.
std::string to_lower(std::string_view text);

/// Unicode's upper case, character for character.
std::string to_upper(std::string_view text);

/// The text with every character that is neither a letter nor a number, in any script, nor one of
/// the ASCII characters in `also_kept`, turned into `replacement`.
std::string keep_alphanumeric(std::string_view text, std::string_view also_kept, char replacement);

std::string ascii_lower(std::string_view text);
bool equal_ignoring_ascii_case(std::string_view a, std::string_view b);

/// Reads the whole text as one decimal number with an optional sign. A number that the type
/// cannot hold gives nothing; floating-point types also accept "inf" and "nan".
template <class Number>
std::optional<Number> parse_number(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc{} || end != last) return std::nullopt;
    return value;
}

} // namespace tavrin
