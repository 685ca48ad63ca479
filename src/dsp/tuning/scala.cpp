/*
 * Turns the text of a Scala file into a description and a list of pitches in cents. Comment lines
 * go first, so that the rest can be read by position: description, note count, then one degree a
 * line. The first bad degree ends the parse with a Failure.
 */
#include "dsp/tuning/scala.h"

#include "util/text.h"

#include <fmt/format.h>

#include <cmath>

namespace tavrin {
namespace {

std::vector<std::string_view> lines_without_comments(std::string_view text) {
    std::vector<std::string_view> lines = split_lines(text);
    for (std::string_view& line : lines) line = trim(line);
    // Empty lines stay, because a blank description still holds the first place.
    std::erase_if(lines, [](std::string_view line) { return line.starts_with('!'); });
    return lines;
}

Result<float> parse_cents(std::string_view word) {
    const std::optional<float> cents = parse_number<float>(word);
    if (cents && std::isfinite(*cents)) return *cents;
    return Failure(fmt::format("bad cents value '{}'", word));
}

Result<float> parse_ratio(std::string_view word) {
    const std::size_t slash = word.find('/');
    // Without a slash the whole word is the numerator over 1, so "2" gives 1200 cents, and "3/2"
    // gives about 702.
    const auto numerator = parse_number<double>(word.substr(0, slash));
    const auto denominator =
        parse_number<double>(slash == word.npos ? "1" : word.substr(slash + 1));
    // An optional without a value compares below 0, so this also turns away words that are not
    // numbers.
    if (numerator > 0 && denominator > 0) {
        const double cents = 1200 * std::log2(*numerator / *denominator);
        // Two finite numbers can still have a quotient that overflows or vanishes.
        if (std::isfinite(cents)) return static_cast<float>(cents);
    }
    return Failure(fmt::format("bad ratio '{}'", word));
}

/// Some scales glue a comment to a degree, as in "15/8!F#". The comment ends the value.
std::string_view pitch_value(std::string_view word) {
    return word.substr(0, word.find('!'));
}

Result<float> parse_degree(std::string_view line) {
    const std::string_view value = pitch_value(first_word(line));
    if (value.empty()) return Failure("missing scale degree");
    // The dot alone decides: "701.955" is cents, "3/2" and "2" are ratios.
    return value.find('.') != value.npos ? parse_cents(value) : parse_ratio(value);
}

} // namespace

Result<Scale> parse_scl(std::string_view text) {
    const std::vector<std::string_view> lines = lines_without_comments(text);
    if (lines.empty()) return Failure("empty .scl file");
    const auto count = parse_number<std::size_t>(lines.size() > 1 ? first_word(lines[1]) : "");
    if (!count) return Failure("missing note count");

    Scale scale{.description = std::string(lines[0])};
    // Lines after the last announced degree are ignored.
    for (std::size_t line = 2; line < lines.size() && scale.cents.size() < *count; ++line) {
        const Result<float> degree = parse_degree(lines[line]);
        if (!degree) return Failure(degree.error());
        scale.cents.push_back(*degree);
    }
    // The first test rejects a count of 0, which the second would accept. Users of a Scale divide
    // by its size and read its last degree.
    if (scale.cents.empty() || scale.cents.size() != *count)
        return Failure(fmt::format("expected {} degrees, found {}", *count, scale.cents.size()));
    return scale;
}

Result<Scale> load_scl(const Path& path) {
    return read_text_file(path).and_then(parse_scl);
}

} // namespace tavrin
