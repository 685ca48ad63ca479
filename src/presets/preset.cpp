/*
 * Turns presets into JSON text and back. Writing fills a fixed layout, with parameters sorted by
 * id; reading starts from the defaults and overwrites each known parameter that has a number. A
 * text without a string name and a params object gives no preset.
 */
#include "presets/preset.h"

#include "util/text.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavrin {
namespace {

using Json = nlohmann::json;

std::string json_string(std::string_view text) {
    // Repaired first, because dump() throws on invalid UTF-8; it also adds the quotes and escapes.
    return Json(to_valid_utf8(text)).dump();
}

/// The shortest text that reads back to the same double. The JSON library's own writer now and
/// then spends a digit more.
std::string json_number(double value) {
    // JSON has no infinity or NaN; read_values turns the null into the default.
    if (!std::isfinite(value)) return "null";
    const std::string text = fmt::format("{}", value);
    // Keeps whole numbers floating-point: 5 becomes 5.0, while 1e+20 stays.
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

std::string json_members(const ParamValues& values) {
    std::vector<ParamInfo> rows(PARAMS.begin(), PARAMS.end());
    // Sorts a copy; info.row still finds the right value.
    std::ranges::sort(rows, {}, &ParamInfo::id);

    std::vector<std::string> lines;
    lines.reserve(rows.size());
    for (const ParamInfo& info : rows) {
        const auto value = static_cast<double>(values[info.row]);
        lines.push_back(fmt::format(R"(    "{}": {})", info.id, json_number(value)));
    }
    return fmt::to_string(fmt::join(lines, ",\n"));
}

std::optional<std::string> string_member(const Json& object, std::string_view key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

ParamValues read_values(const Json& params) {
    ParamValues values = ParamValues::defaults();
    for (const ParamInfo& info : PARAMS) {
        const auto member = params.find(info.id);
        if (member != params.end() && member->is_number())
            values[info.row] = static_cast<float>(member->get<double>());
    }
    return values;
}

} // namespace

Preset Preset::factory(std::string_view name, std::string_view category, const Settings& settings) {
    return {.name = std::string(name), .values = settings.values, .category = category};
}

std::optional<Preset> Preset::from_json(std::string_view text) {
    // Malformed text gives a discarded value, in which find() reaches end(), so the check below
    // rejects it too.
    const Json file = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    const std::optional<std::string> name = string_member(file, "name");
    const auto params = file.find("params");
    if (!name || params == file.end() || !params->is_object()) return std::nullopt;
    return Preset{*name, read_values(*params), string_member(file, "sample_set"), USER_CATEGORY,
                  /*user=*/true};
}

std::string Preset::to_json() const {
    constexpr std::string_view layout = R"({{
  "format": "tavrin-preset-1",
  "name": {},
  "params": {{
{}
  }}{}
}})";
    // Brings its own leading comma, so leaving it out keeps the JSON valid.
    const std::string last_member =
        sample_set ? ",\n  \"sample_set\": " + json_string(*sample_set) : "";
    return fmt::format(layout, json_string(name), json_members(values), last_member);
}

} // namespace tavrin
