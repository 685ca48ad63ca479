/*
 * Clamps, rescales, prints and reads plain parameter values, steered by the kind, unit and range
 * of one row. Printing picks one of three formatters by kind. Parsing tries the choice names
 * first, then a number whose trailing unit is converted by in_own_unit. Both from_norm and parse
 * end in limit, so their results lie within min..max and are whole on stepped rows.
 */
#include "params/param_info.h"

#include "util/numeric.h"
#include "util/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {

std::string format_choice(const ParamInfo& info, float value) {
    const auto index = round_to<std::size_t>(value);
    return std::string(index < info.choices.size() ? info.choices[index] : "?");
}

std::string format_int(const ParamInfo& info, float value) {
    const int whole = round_to<int>(value);
    // The plus sign appears just on rows that can go negative: 2 prints as "+2" on a -3..3 row but
    // as "2" on a 1..7 row.
    return fmt::format("{}{}{}", info.min < 0 && whole > 0 ? "+" : "", whole, info.unit);
}

std::string format_seconds(float seconds) {
    return seconds >= 1 ? fmt::format("{:.2f} s", seconds)
                        : fmt::format("{:.0f} ms", seconds * 1000);
}

std::string format_hertz(float hertz) {
    if (hertz >= 1000) return fmt::format("{:.2f} kHz", hertz / 1000);
    return fmt::format("{:.{}f} Hz", hertz, hertz >= 1 ? 1 : 3);
}

std::string format_continuous(const ParamInfo& info, float value) {
    const std::string_view unit = info.unit;
    if (unit == "s") return format_seconds(value);
    if (unit == "Hz") return format_hertz(value);
    if (unit == "ms" || unit == "BPM") return fmt::format("{:.0f} {}", value, unit);
    if (unit == "dB" || unit == "bit") return fmt::format("{:.1f} {}", value, unit);
    if (unit == ":1") return fmt::format("{:.1f}:1", value);
    if (unit == "x") return fmt::format("{:.2f}×", value);
    if (unit == "ct") return fmt::format("{:+.0f} ct", value);
    if (info.kind == ParamKind::Bipolar) return fmt::format("{:+.0f}%", value * 100);
    return fmt::format("{:.0f}%", (value - info.min) / (info.max - info.min) * 100);
}

/// The value of a number that was written with the given unit; nothing if that unit is foreign.
std::optional<float> in_own_unit(const ParamInfo& info, float number, std::string_view written) {
    const auto is = [&](std::string_view unit) { return equal_ignoring_ascii_case(written, unit); };
    if (written.empty() || is(info.unit) || (info.unit == "x" && is("×"))) return number;
    if (info.unit == "s" && is("ms")) return number / 1000;
    if ((info.unit == "ms" && is("s")) || (info.unit == "Hz" && is("kHz"))) return number * 1000;
    // Percentages are taken only on unitless rows that are not stepped, and undo the two percent
    // forms of format_continuous. On a bipolar row "35%" gives 0.35; on a 0.05..0.95 row "50%"
    // gives 0.05 + 0.5 * 0.9 = 0.5.
    if (!is("%") || !info.unit.empty() || info.stepped()) return std::nullopt;
    if (info.kind == ParamKind::Bipolar) return number / 100;
    return info.min + number / 100 * (info.max - info.min);
}

} // namespace

float ParamInfo::limit(float value) const {
    // NaN has to be caught first, because its comparisons are false and std::clamp would hand it
    // back.
    if (std::isnan(value)) return default_value;
    return std::clamp(stepped() ? std::round(value) : value, min, max);
}

// Log rows need min above zero, as the ratio max / min is raised to norm: a 1..32 row at 0.4 gives
// 32^0.4 = 4.
float ParamInfo::from_norm(float norm) const {
    norm = std::clamp(norm, 0.0F, 1.0F);
    return limit(kind == ParamKind::Log ? min * std::pow(max / min, norm)
                                        : min + norm * (max - min));
}

float ParamInfo::to_norm(float value) const {
    value = std::clamp(value, min, max);
    return kind == ParamKind::Log ? std::log(value / min) / std::log(max / min)
                                  : (value - min) / (max - min);
}

std::string ParamInfo::format(float value) const {
    if (kind == ParamKind::Choice) return format_choice(*this, value);
    if (kind == ParamKind::Int) return format_int(*this, value);
    return format_continuous(*this, value);
}

std::optional<float> ParamInfo::parse(std::string_view text) const {
    text = trim(text);
    for (std::size_t index = 0; index < choices.size(); ++index)
        if (equal_ignoring_ascii_case(text, choices[index])) return static_cast<float>(index);

    // The longest run of number characters is split off and the rest is the unit, so "2.40 kHz"
    // becomes 2.40 and "kHz".
    const std::string_view digits = text.substr(0, text.find_first_not_of("+-.0123456789eE"));
    const std::optional<float> number = parse_number<float>(digits);
    if (!number) return std::nullopt;
    const std::optional<float> value =
        in_own_unit(*this, *number, trim(text.substr(digits.size())));
    if (!value) return std::nullopt;
    return limit(*value);
}

} // namespace tavrin
