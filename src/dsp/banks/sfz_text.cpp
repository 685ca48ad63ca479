/*
 * Splits SFZ text into sections of opcodes and works out what each region inherits. The
 * constructor feeds `read_line` one line at a time to fill `sections_`, then `resolve_inheritance`
 * walks the sections in order and gives each region pointers to the scopes around it. Lookups go
 * through these pointers when a value is asked for. Values are views into the caller's text, which
 * therefore has to outlive the object.
 */
#include "dsp/banks/sfz_text.h"

#include "dsp/banks/sample_names.h"
#include "util/text.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tavrin {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\uFEFF";

/// No path is longer. Every region reads the values it inherits anew, so without a limit the time
/// of a load could grow with the square of the file's size.
constexpr std::size_t LONGEST_VALUE = PATH_MAX;

bool is_opcode_letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool starts_with_opcode(std::string_view text) {
    const auto* const end = std::ranges::find_if_not(text, is_opcode_letter);
    // At least one letter has to stand directly before the "=", so a lone "=" within a file name
    // does not end the value.
    return end != text.begin() && end != text.end() && *end == '=';
}

/// File names contain blanks, so a value runs on to the next header or opcode. Given the trimmed
/// rest of a line from a value on, returns what follows that value.
std::string_view after_value(std::string_view rest) {
    while (true) {
        // For "Grand Piano C4.wav lokey=60" this steps over one word at a time and stops at
        // "lokey=60". A "<" ends the value even in the middle of a word.
        rest.remove_prefix(std::min(rest.find_first_of("< \t"), rest.size()));
        rest = trim(rest);
        if (rest.empty() || rest.starts_with('<') || starts_with_opcode(rest)) return rest;
    }
}

} // namespace

std::optional<std::string_view> SfzText::Region::text(std::string_view opcode) const {
    // The scopes run from the innermost outwards, and the first hit wins. A region's own value
    // hides the group's even if `number` then cannot read it.
    for (const Opcodes* scope : scopes) {
        if (!scope) continue;
        if (const auto found = scope->find(opcode); found != scope->end()) return found->second;
    }
    return std::nullopt;
}

std::optional<float> SfzText::Region::number(std::string_view opcode) const {
    const std::optional<float> value = parse_number<float>(text(opcode).value_or(""));
    // Text such as "inf" or "nan" can parse as a float, but would upset the arithmetic and the
    // clamping done on the result.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<std::int32_t> SfzText::Region::sfz_key_value(std::string_view opcode) const {
    const std::string_view value = text(opcode).value_or("");
    // Both "60" and "c4" give 60. The number is not checked against the range of notes, which is
    // left to the caller.
    if (const auto key = parse_number<std::int32_t>(value)) return key;
    return parse_note(value);
}

SfzText::SfzText(std::string_view text) {
    // Left in place, the mark would keep the first header from starting with "<".
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    for (const std::string_view line : split_lines(text))
        read_line(trim(line.substr(0, line.find("//"))));
    // Has to wait for the last line: it stores pointers into `sections_`, which a further
    // `push_back` could invalidate.
    resolve_inheritance();
}

void SfzText::read_line(std::string_view line) {
    while (!line.empty()) {
        const bool is_header = line.starts_with('<');
        const std::size_t name_end = line.find(is_header ? '>' : '=');
        // Without a closing ">" or a "=", the rest of the line is ignored.
        if (name_end == line.npos) return;
        const std::string_view name = line.substr(0, name_end);
        const std::string_view rest = line.substr(name_end + 1);

        if (is_header) {
            sections_.push_back({.header = ascii_lower(trim(name.substr(1)))});
            line = trim(rest);
        } else {
            line = after_value(rest);
            // `line` is now the tail of `rest`, so the difference in size is the length of the
            // value.
            const std::string_view value =
                trim(rest.substr(0, rest.size() - line.size())).substr(0, LONGEST_VALUE);
            // Opcodes before the first header are dropped. Within a section, the last of several
            // equal names counts.
            if (!sections_.empty()) sections_.back().opcodes[ascii_lower(trim(name))] = value;
        }
    }
}

void SfzText::resolve_inheritance() {
    const Opcodes* global = nullptr;
    const Opcodes* master = nullptr;
    const Opcodes* group = nullptr;
    for (const auto& [header, opcodes] : sections_) {
        if (header == "control") {
            // The last path found holds for all regions, including those written before it.
            if (const auto found = opcodes.find("default_path"); found != opcodes.end())
                default_path_ = found->second;
        } else if (header == "global") {
            global = &opcodes;
            // A new outer scope ends the inner ones, so that a region after it does not inherit
            // from a group that belongs to the previous scope.
            master = group = nullptr;
        } else if (header == "master") {
            master = &opcodes;
            group = nullptr;
        } else if (header == "group") {
            group = &opcodes;
        } else if (header == "region") {
            // `Region::text` relies on this order, innermost first.
            regions_.push_back({{&opcodes, group, master, global}});
        }
    }
}

} // namespace tavrin
