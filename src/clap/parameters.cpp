/*
 * Answers the host's questions about parameters and takes in its changes. Values leave through
 * to_clap_value and come in through clap_value_to_norm, so both directions must agree on the
 * scale. A host id is turned into a row first, and an unknown one is refused or, in an event,
 * skipped.
 */
#include "clap/parameters.h"

#include "clap/core_events.h"
#include "clap/instance.h"
#include "clap/value_scale.h"
#include "plugin/c_text.h"
#include "plugin/guard.h"

#include <cmath>

namespace tavrin::clap {
namespace {

bool get_info(const clap_plugin*, std::uint32_t index, clap_param_info* out) {
    // The index is a position in PARAMS, which is not the id that the later calls use.
    if (index >= PARAM_COUNT || !out) return false;
    const ParamInfo& info = PARAMS[index];
    *out = {.id = host_id(info.row),
            .min_value = to_clap_value(info.row, info.min),
            .max_value = to_clap_value(info.row, info.max),
            .default_value = to_clap_value(info.row, info.default_value)};
    // The assignment above has zeroed the flags, so bits can be added. It also clears both texts,
    // which is why they are copied after it.
    if (info.stepped()) out->flags |= CLAP_PARAM_IS_STEPPED;
    if (is_automatable(info.row)) out->flags |= CLAP_PARAM_IS_AUTOMATABLE;
    copy_text(host_group(info.row), out->module);
    return guarded([&] { copy_text(host_name(info.row), out->name); });
}

bool get_value(const clap_plugin* record, clap_id id, double* value) {
    const std::optional<ParamId> row = row_of(id);
    if (!row || !value) return false;
    *value = to_clap_value(*row, Instance::of(record).plugin.params().plain(*row));
    return true;
}

bool value_to_text(const clap_plugin*, clap_id id, double value, char* text, std::uint32_t size) {
    const std::optional<ParamId> row = row_of(id);
    // A NaN has no place on the scale, and a size of 0 leaves no room even for the terminator.
    if (!row || std::isnan(value) || !text || size == 0) return false;
    const float plain = from_host_norm(*row, clap_value_to_norm(*row, value));
    return guarded([&] { copy_text(PARAMS[*row].format(plain), {text, size}); });
}

bool text_to_value(const clap_plugin*, clap_id id, const char* text, double* value) {
    const std::optional<ParamId> row = row_of(id);
    if (!row || !text || !value) return false;
    return guarded(false, [&] {
        const std::optional<float> plain = PARAMS[*row].parse(text);
        // Text that does not parse leaves the host's value untouched.
        if (plain) *value = to_clap_value(*row, *plain);
        return plain.has_value();
    });
}

} // namespace

void flush(const clap_plugin* record, const clap_input_events* in, const clap_output_events* out) {
    Instance& self = Instance::of(record);
    TavrinParams& params = self.plugin.params();
    // Goes before the host's changes, so that a waiting row is sent with the value it had before
    // them and not as an echo of the host's own. Without an output list the gestures stay queued.
    if (out) self.gestures.send(params, *out);

    for_each_core_event(in, [&](const clap_event_header& header) {
        if (header.type != CLAP_EVENT_PARAM_VALUE) return;
        const auto& change = event_as<clap_event_param_value>(header);
        if (const std::optional<ParamId> row = row_of(change.param_id))
            params.set_normalized(*row, clap_value_to_norm(*row, change.value));
    });
}

const clap_plugin_params PARAMETERS{
    .count = [](const clap_plugin*) { return std::uint32_t{PARAM_COUNT}; },
    .get_info = get_info,
    .get_value = get_value,
    .value_to_text = value_to_text,
    .text_to_value = text_to_value,
    .flush = flush,
};

} // namespace tavrin::clap
