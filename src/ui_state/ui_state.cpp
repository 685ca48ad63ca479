#include "ui_state/ui_state.h"

#include "util/text.h"

#include <nlohmann/json.hpp>

namespace tavrin {
namespace {

using Json = nlohmann::json;

std::optional<Path> to_path(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

Json from_path(const std::optional<Path>& path) {
    return path ? Json(to_valid_utf8(path->native())) : Json(nullptr);
}

} // namespace

UiState UiState::from_json(std::string_view text) {
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!json.is_object()) return {};

    UiState state{.last_midi = to_path(json["last_midi"]),
                  .sample_set = to_path(json["sample_set"]),
                  .scala = to_path(json["scala"])};
    if (const Json& name = json["preset"]; name.is_string()) name.get_to(state.preset);
    if (const Json& tables = json["wavetables"]; tables.is_array())
        for (std::size_t osc = 0; osc < std::min(tables.size(), OSC_COUNT); ++osc)
            state.wavetables[osc] = to_path(tables[osc]);
    return state;
}

std::string UiState::to_json() const {
    Json json{{"last_midi", from_path(last_midi)},
              {"preset", to_valid_utf8(preset)},
              {"sample_set", from_path(sample_set)},
              {"scala", from_path(scala)},
              {"ui_scale", nullptr}};
    for (const std::optional<Path>& table : wavetables)
        json["wavetables"].push_back(from_path(table));
    return json.dump();
}

} // namespace tavrin
