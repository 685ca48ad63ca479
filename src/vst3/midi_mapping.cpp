#include "vst3/midi_mapping.h"

#include "vst3/object.h"
#include "vst3/utf16.h"

#include <fmt/format.h>

namespace tavrin::vst3 {
namespace {

v3_result get_assignment(void*, std::int32_t bus, std::int16_t channel, std::int16_t number,
                         v3_param_id* id) {
    if (bus != 0 || channel < 0 || channel >= MIDI_CHANNELS || !id) return V3_INVALID_ARG;
    for (std::size_t position = 0; position < MAPPED_CONTROLS.size(); ++position) {
        if (static_cast<int>(MAPPED_CONTROLS[position]) != number) continue;
        *id = Proxy{channel * MAPPED_CONTROLS.size() + position}.id();
        return V3_OK;
    }
    return V3_FALSE;
}

} // namespace

std::optional<Proxy> Proxy::find(HostId id) {
    if (id < FIRST_SPARE_HOST_ID || id >= FIRST_SPARE_HOST_ID + PROXY_COUNT) return std::nullopt;
    return Proxy{id - FIRST_SPARE_HOST_ID};
}

v3_param_info Proxy::info() const {
    // Ardour knows a proxy by this title and by its not being automatable. It would otherwise
    // save each one's last value, and replay it when the project is opened.
    const std::string title =
        fmt::format("MIDI CC {}|{}", channel() + 1, static_cast<int>(control()));
    v3_param_info info{
        .param_id = id(), .default_normalised_value = resting_value(), .flags = V3_PARAM_IS_HIDDEN};
    copy_utf16(title, info.title);
    copy_utf16(title, info.short_title);
    return info;
}

const v3_midi_mapping_cpp MIDI_MAPPING{UNKNOWN, {get_assignment}};

} // namespace tavrin::vst3
