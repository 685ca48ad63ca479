/*
 * Lists the interfaces through which a host can reach one plug-in instance, and connects the
 * plug-in's own parameter edits back to the host. Component and controller are the same object, so
 * both work on one set of parameters.
 */
#include "vst3/instance.h"

#include "plugin/host_params.h"
#include "vst3/component.h"
#include "vst3/controller.h"
#include "vst3/midi_mapping.h"
#include "vst3/processor.h"
#include "vst3/units.h"

namespace tavrin::vst3 {
namespace {

constexpr v3_tuid NOTE_EXPRESSION_IID = V3_ID(0xB7F8F859, 0x41234872, 0x91169581, 0x4F3721A3);

/// The note-expression controller, which the packaged headers lack.
struct NoteExpressionTable : v3_funknown {
    // The host calls by position, so the order of these members and the inherited functions before
    // them must stay.
    std::int32_t (*count)(void* self, std::int32_t bus, std::int16_t channel);
    v3_result (*get_info)(void* self, std::int32_t bus, std::int16_t channel, std::int32_t index,
                          void* info);
    v3_result (*value_to_text)(void* self, std::int32_t bus, std::int16_t channel,
                               std::uint32_t type, double value, std::int16_t* text);
    v3_result (*text_to_value)(void* self, std::int32_t bus, std::int16_t channel,
                               std::uint32_t type, const std::int16_t* text, double* value);
};

// The count is 0 for any bus and channel, and the other functions refuse whatever they are asked.
constexpr NoteExpressionTable NO_NOTE_EXPRESSIONS{UNKNOWN, always<0>, always<V3_INVALID_ARG>,
                                                  always<V3_INVALID_ARG>, always<V3_INVALID_ARG>};

void send_gesture(Instance& self, ParamId row) {
    // Held, because the host may replace the handler from inside any of these calls.
    const HostRef<v3_component_handler> held = retain(self.handler.get());
    // There is no handler before the host sets one or after `terminate`, and the edit then goes
    // unreported.
    if (!held) return;
    const v3_component_handler& host = *v3_cpp_obj(held.get());
    const HostId id = host_id(row);
    // The value is read back from the parameters, so it must be stored there before this runs. It
    // is sent as one complete gesture.
    const double value = self.plugin.params().normalized(row);
    host.begin_edit(held.get(), id);
    host.perform_edit(held.get(), id, value);
    host.end_edit(held.get(), id);
}

} // namespace

// The order matters: the first entry becomes the object's identity. The plug-in base can share the
// component's table because that table begins with the base's functions.
Instance::Instance()
    : Object({{v3_component_iid, &COMPONENT},
              {v3_plugin_base_iid, &COMPONENT},
              {v3_audio_processor_iid, &PROCESSOR},
              {v3_process_context_requirements_iid, &CONTEXT_REQUIREMENTS},
              {v3_edit_controller_iid, &CONTROLLER},
              {v3_midi_mapping_iid, &MIDI_MAPPING},
              {v3_unit_information_iid, &UNITS},
              {NOTE_EXPRESSION_IID, &NO_NOTE_EXPRESSIONS}}),
      plugin([this](ParamId row) { send_gesture(*this, row); }) {}

} // namespace tavrin::vst3
