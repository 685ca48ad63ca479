/*
 * Derives what a host sees of each row, its number, name, group and 0..1 scale, from the entry in
 * `PARAMS`. The ids are hashed and sorted at compile time, so `row_of` is a binary search that
 * needs no setup or lock. The two scale functions undo each other, up to rounding and limits, and
 * must change together.
 */
#include "plugin/host_params.h"

#include "params/table.h"

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {

constexpr double LOG_ROW_EXPONENT = 4;

/// 32-bit FNV-1a.
constexpr std::uint32_t hash(std::string_view text) {
    std::uint32_t value = 2166136261U;
    for (const char c : text) value = (value ^ static_cast<std::uint8_t>(c)) * 16777619U;
    return value;
}

constexpr HostId id_of(const ParamInfo& info) {
    // Keeps the low 30 bits of the hash. Renaming a row, or changing the hash or the divisor,
    // gives it another id, and automation stored under the old one no longer finds it.
    return hash(info.id) % FIRST_SPARE_HOST_ID;
}

struct NumberedRow {
    HostId id;
    ParamId row;
};

constexpr auto ROWS_BY_ID = [] {
    std::array<NumberedRow, PARAM_COUNT> rows{};
    for (const ParamInfo& info : PARAMS) rows[info.row] = {id_of(info), info.row};
    // Sorted for the search in `row_of`, and so that equal ids lie side by side for the check
    // below.
    std::ranges::sort(rows, {}, &NumberedRow::id);
    return rows;
}();

static_assert(std::ranges::adjacent_find(ROWS_BY_ID, {}, &NumberedRow::id) == ROWS_BY_ID.end(),
              "two rows hash to the same host id: give the newer one another name");

struct Group {
    std::string_view name;
    std::array<std::string_view, 11> prefixes;
};

constexpr std::string_view OTHER_ROWS_GROUP = "Master";
constexpr Group GROUPS[] = {
    {"Oscillator 1", {"osc1"}},
    {"Oscillator 2", {"osc2"}},
    {"Mixer", {"sub", "noise", "ring"}},
    {"Filter", {"filt", "cutoff", "reso", "drive", "key"}},
    {"Filter Envelope", {"f"}},
    {"Amp Envelope", {"a", "amp"}},
    {"Mod Envelope", {"e3"}},
    {"LFOs", {"lfo1", "lfo2"}},
    {"Mod Matrix", {"m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8"}},
    {"Macros", {"macro1", "macro2", "macro3", "macro4"}},
    {"Effects",
     {"fx", "dist", "chorus", "phaser", "flanger", "crush", "delay", "reverb", "eq", "comp",
      "ott"}},
    {"Arpeggiator", {"arp", "tempo"}},
    {"Piano / Sampler", {"engine", "pn"}},
};

} // namespace

HostId host_id(ParamId row) {
    return id_of(PARAMS[row]);
}

std::optional<ParamId> row_of(HostId id) {
    const auto found = std::ranges::lower_bound(ROWS_BY_ID, id, {}, &NumberedRow::id);
    // The search stops at the first id that is not smaller, which may be a larger one or the end.
    if (found == ROWS_BY_ID.end() || found->id != id) return std::nullopt;
    return found->row;
}

std::string host_name(ParamId row) {
    std::string name(PARAMS[row].id);
    bool starts_word = true;
    for (char& c : name) {
        if (starts_word && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        starts_word = c == '_';
        if (starts_word) c = ' ';
    }
    return name;
}

std::string_view host_group(ParamId row) {
    const std::string_view id = PARAMS[row].id;
    // The whole id when it has no underscore. Prefixes must match in full, so "f" does not catch
    // the "filt" rows.
    const std::string_view prefix = id.substr(0, id.find('_'));
    for (const Group& group : GROUPS)
        if (std::ranges::count(group.prefixes, prefix) > 0) return group.name;
    return OTHER_ROWS_GROUP;
}

bool is_automatable(ParamId row) {
    return !PARAMS[row].id.starts_with("fx_slot");
}

double to_host_norm(ParamId row, double plain) {
    const ParamInfo& info = PARAMS[row];
    const auto min = static_cast<double>(info.min);
    const auto max = static_cast<double>(info.max);
    // Limited before the root below, which would be NaN for a position under 0.
    const double position = std::clamp((plain - min) / (max - min), 0.0, 1.0);
    return info.kind == ParamKind::Log ? std::pow(position, 1 / LOG_ROW_EXPONENT) : position;
}

float from_host_norm(ParamId row, double norm) {
    const ParamInfo& info = PARAMS[row];
    // Limited before the power: -1 to the fourth is 1, which would put a `Log` row at its top.
    norm = std::clamp(norm, 0.0, 1.0);
    // On a `Log` row 0.5 gives 0.0625, so a range from 0 to 16 would read 1.
    const double position = info.kind == ParamKind::Log ? std::pow(norm, LOG_ROW_EXPONENT) : norm;
    // Not std::lerp, which reads a typed "0.0 dB" back as -2.7e-15, and so shows "-0.0 dB".
    const auto min = static_cast<double>(info.min);
    const auto max = static_cast<double>(info.max);
    return info.limit(static_cast<float>(min + (max - min) * position));
}

} // namespace tavrin
