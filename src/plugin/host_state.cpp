/*
 * Turns a `HostState` into JSON text and back, and moves that text through streams that may take
 * it in pieces. Reading gathers all the bytes before it parses them. One malformed value fails the
 * whole read, so a caller never gets half a state.
 */
#include "plugin/host_state.h"

#include "params/table.h"
#include "plugin/identity.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tavrin {
namespace {

using nlohmann::json;

/// Keeps its keys in order, and writes 0.8 where a double would give 0.800000011920929.
using FloatJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                       std::int64_t, std::uint64_t, float>;

constexpr const char* PARAMS_KEY = "params";
constexpr const char* FIELDS_KEY = "fields";
constexpr const char* UI_STATE_KEY = "ui_state";

Failure malformed(std::string_view key) {
    return Failure("the state has no valid \"" + std::string(key) + '"');
}

float limit(const ParamInfo& info, double value) {
    // Clamped while still a double, since converting one beyond float's range, such as 1e300, is
    // undefined.
    return info.limit(static_cast<float>(
        std::clamp(value, static_cast<double>(info.min), static_cast<double>(info.max))));
}

Result<HostState> decode(const std::string& text) {
    // With exceptions off, text that does not parse gives a discarded value, which is not an
    // object.
    const json root = json::parse(text, nullptr, false);
    if (!root.is_object()) return Failure("the state is not a JSON object");

    HostState state;
    const auto params = root.find(PARAMS_KEY);
    if (params == root.end() || !params->is_object()) return malformed(PARAMS_KEY);
    for (const ParamInfo& info : PARAMS) {
        const auto value = params->find(info.id);
        if (value == params->end()) continue;
        if (!value->is_number()) return malformed(info.id);
        state.params[info.row] = limit(info, value->get<double>());
    }

    const auto fields = root.find(FIELDS_KEY);
    if (fields == root.end()) return state;
    if (!fields->is_object()) return malformed(FIELDS_KEY);
    if (const auto ui_state = fields->find(UI_STATE_KEY); ui_state != fields->end()) {
        if (!ui_state->is_string()) return malformed(UI_STATE_KEY);
        state.ui_state = ui_state->get<std::string>();
    }
    return state;
}

std::string encode(const HostState& state) {
    FloatJson root{{"version", identity::VERSION}, {PARAMS_KEY, FloatJson::object()}};
    for (const ParamInfo& info : PARAMS)
        if (state.params[info.row])
            root[PARAMS_KEY][std::string(info.id)] = *state.params[info.row];
    // Indexing creates "fields" on demand, so the key is absent when there is no UI state.
    if (state.ui_state) root[FIELDS_KEY][UI_STATE_KEY] = *state.ui_state;
    // Invalid UTF-8 in the UI state is replaced, where the default handler would throw.
    return root.dump(-1, ' ', false, FloatJson::error_handler_t::replace);
}

} // namespace

Result<HostState> read_state(const StreamReader& read) {
    std::string text;
    std::array<char, 4096> buffer{};
    // Only 0 ends the loop. A negative count is true as well, and so reaches the check inside.
    while (const std::int64_t count = read(buffer)) {
        if (count < 0 || count > std::ssize(buffer)) return Failure("the state could not be read");
        text.append(buffer.data(), count);
    }
    return decode(text);
}

Result<void> write_state(const HostState& state, const StreamWriter& write) {
    const std::string text = encode(state);
    for (std::span<const char> rest = text; !rest.empty();) {
        const std::int64_t count = write(rest);
        // Unlike in reading, 0 is a failure here: `rest` would not shrink, and the loop might
        // never end.
        if (count <= 0 || count > std::ssize(rest))
            return Failure("the state could not be written");
        // Of 10000 bytes, a host that takes 4096 leaves 5904 for the next call.
        rest = rest.subspan(count);
    }
    return {};
}

} // namespace tavrin
