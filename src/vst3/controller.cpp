/*
 * Shows the host one list of parameters, the plug-in's own rows and then the MIDI proxies, and
 * converts between normalized values, plain values and text. An id is looked up with `row_of`
 * first and `Proxy::find` second, and one that is neither is refused or given a neutral answer.
 * Values are read from and written to the plug-in's own parameters, so the controller keeps no
 * copy. The handler stored here is what `send_gesture` later reports edits to.
 */
#include "vst3/controller.h"

#include "plugin/guard.h"
#include "plugin/host_params.h"
#include "vst3/instance.h"
#include "vst3/midi_mapping.h"
#include "vst3/units.h"
#include "vst3/utf16.h"
#include "vst3/view.h"

#include <fmt/format.h>

#include <cmath>

namespace tavrin::vst3 {
namespace {

// Six controls on sixteen channels add 96 proxies after the rows. `get_info` checks its index
// against the same constant that the table reports.
constexpr std::int32_t PARAMETER_COUNT = PARAM_COUNT + PROXY_COUNT;

v3_param_info describe(const ParamInfo& row) {
    // The step count is one less than the number of values: a stepped row from 0 to 3 gives 3
    // steps for four values. A count of 0 marks the parameter as continuous.
    v3_param_info info{
        .param_id = host_id(row.row),
        .step_count = row.stepped() ? static_cast<std::int32_t>(row.max - row.min) : 0,
        .default_normalised_value = to_host_norm(row.row, static_cast<double>(row.default_value)),
        .unit_id = unit_of(row.row)};
    if (is_automatable(row.row)) info.flags |= V3_PARAM_CAN_AUTOMATE;
    if (row.kind == ParamKind::Choice) info.flags |= V3_PARAM_IS_LIST;
    const std::string name = host_name(row.row);
    copy_utf16(name, info.title);
    copy_utf16(name, info.short_title);
    return info;
}

v3_result get_info(void*, std::int32_t index, v3_param_info* info) {
    if (index < 0 || index >= PARAMETER_COUNT || !info) return V3_INVALID_ARG;
    // The range check has ruled out negatives, so the cast keeps the value. Index `PARAM_COUNT` is
    // then proxy 0.
    const auto place = static_cast<std::size_t>(index);
    return guarded<v3_result>(V3_INTERNAL_ERR, [&] {
        *info = place < PARAM_COUNT ? describe(PARAMS[place]) : Proxy{place - PARAM_COUNT}.info();
        return V3_OK;
    });
}

v3_result value_to_text(void*, v3_param_id id, double norm, std::int16_t* text) {
    const std::optional<ParamId> row = row_of(id);
    if ((!row && !Proxy::find(id)) || std::isnan(norm) || !text) return V3_INVALID_ARG;
    return guarded<v3_result>(V3_INTERNAL_ERR, [&] {
        // A proxy has no format of its own, so its normalized value is shown with two decimals:
        // 0.5 reads "0.50".
        copy_utf16(row ? PARAMS[*row].format(from_host_norm(*row, norm))
                       : fmt::format("{:.2f}", norm),
                   {text, TEXT_UNITS});
        return V3_OK;
    });
}

v3_result text_to_value(void*, v3_param_id id, std::int16_t* text, double* norm) {
    const std::optional<ParamId> row = row_of(id);
    // Proxies are refused here, although `value_to_text` accepts them.
    if (!row || !text || !norm) return V3_INVALID_ARG;
    return guarded<v3_result>(V3_INTERNAL_ERR, [&] {
        const std::optional<float> plain = PARAMS[*row].parse(from_utf16(text));
        // Text that does not parse leaves `*norm` untouched.
        if (!plain) return V3_FALSE;
        *norm = to_host_norm(*row, static_cast<double>(*plain));
        return V3_OK;
    });
}

double to_plain(void*, v3_param_id id, double norm) {
    const std::optional<ParamId> row = row_of(id);
    // For a proxy or an unknown id, plain and normalized are the same number, here and in
    // `to_normalized`.
    return row ? static_cast<double>(from_host_norm(*row, norm)) : norm;
}

double to_normalized(void*, v3_param_id id, double plain) {
    const std::optional<ParamId> row = row_of(id);
    return row ? to_host_norm(*row, plain) : plain;
}

double get_value(void* self, v3_param_id id) {
    if (const auto row = row_of(id)) return Instance::of(self).plugin.params().normalized(*row);
    const std::optional<Proxy> proxy = Proxy::find(id);
    // A proxy reports 0.5 for pitch bend and 0 for the other controls, whatever was last sent. An
    // unknown id also gives 0.
    return proxy ? proxy->resting_value() : 0;
}

v3_result set_value(void* self, v3_param_id id, double norm) {
    const std::optional<ParamId> row = row_of(id);
    if ((!row && !Proxy::find(id)) || std::isnan(norm)) return V3_INVALID_ARG;
    // A change to a proxy is accepted and dropped, because there is nowhere to keep it.
    if (row) Instance::of(self).plugin.params().set_normalized(*row, norm);
    return V3_OK;
}

v3_result set_handler(void* self, v3_component_handler** handler) {
    // The new reference is taken before the old one is released, so setting the same handler twice
    // cannot drop it to zero in between. Null clears the handler.
    Instance::of(self).handler = retain(handler);
    return V3_OK;
}

/// The controller has no state of its own, and sees the component's at once.
v3_result ignore_state(void*, v3_bstream** stream) {
    return stream ? V3_OK : V3_INVALID_ARG;
}

} // namespace

const v3_edit_controller_cpp CONTROLLER{
    UNKNOWN,
    PLUGIN_BASE,
    {.set_component_state = ignore_state,
     .set_state = ignore_state,
     .get_state = ignore_state,
     .get_parameter_count = always<PARAMETER_COUNT>,
     .get_parameter_info = get_info,
     .get_parameter_string_for_value = value_to_text,
     .get_parameter_value_for_string = text_to_value,
     .normalised_parameter_to_plain = to_plain,
     .plain_parameter_to_normalised = to_normalized,
     .get_parameter_normalised = get_value,
     .set_parameter_normalised = set_value,
     .set_component_handler = set_handler,
     .create_view = create_view},
};

} // namespace tavrin::vst3
