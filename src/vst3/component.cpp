/*
 * Answers the host's questions about buses, activation and saved state through one constant table
 * of functions. The bus functions ignore `self`, since the layout is the same for every instance,
 * and they all defer to `is_bus`, so that count, description and activation agree. Activation and
 * state reach the plug-in through `Instance::of(self)`. For state, small lambdas adapt the host's
 * stream to the byte readers and writers that the plug-in takes.
 */
#include "vst3/component.h"

#include "plugin/identity.h"
#include "vst3/instance.h"
#include "vst3/midi_mapping.h"
#include "vst3/utf16.h"

namespace tavrin::vst3 {
namespace {

std::int32_t get_bus_count(void*, std::int32_t media_type, std::int32_t direction) {
    // Asking about index 0 is enough, as no direction has more than one bus: event input gives 1,
    // audio input gives 0.
    return is_bus(media_type, direction, 0) ? 1 : 0;
}

v3_result get_bus_info(void*, std::int32_t media_type, std::int32_t direction, std::int32_t index,
                       v3_bus_info* info) {
    if (!is_bus(media_type, direction, index) || !info) return V3_INVALID_ARG;
    // Past the check above, a bus that is not audio can only be the note input, so one flag picks
    // every field.
    const bool audio = media_type == V3_AUDIO;
    *info = {.media_type = media_type,
             .direction = direction,
             .channel_count = audio ? identity::OUTPUT_CHANNELS : MIDI_CHANNELS,
             .bus_type = V3_MAIN,
             .flags = V3_DEFAULT_ACTIVE};
    // The name goes in after the assignment, which overwrites the whole record.
    copy_utf16(audio ? identity::OUTPUT_NAME : identity::NOTE_INPUT_NAME, info->bus_name);
    return V3_OK;
}

v3_result activate_bus(void*, std::int32_t media_type, std::int32_t direction, std::int32_t index,
                       v3_bool) {
    return is_bus(media_type, direction, index) ? V3_OK : V3_INVALID_ARG;
}

// On either thread: some hosts deactivate and activate again on their audio thread as an export
// starts, and none of this interface can say which thread is which.
v3_result set_active(void* self, v3_bool active) {
    Instance& instance = Instance::of(self);
    const double sample_rate = instance.setup_rate.load();
    if (!active) return V3_OK;
    // The rate is 0 until the host has set up processing, so activating before that is refused.
    // Deactivating leaves the plug-in as it is and succeeds.
    return sample_rate > 0 && instance.plugin.initialize(sample_rate) ? V3_OK : V3_FALSE;
}

v3_result set_state(void* self, v3_bstream** stream) {
    Instance::of(self).threads.expect(HostThread::Main, "setState");
    if (!stream) return V3_INVALID_ARG;
    // Some hosts report the end of the stream as a failure, so only the count is believed. A
    // state that really was cut short does not parse.
    const auto read = [stream](std::span<char> bytes) {
        // Starts at 0, so a call that fails without setting it reads as no bytes.
        std::int32_t count = 0;
        v3_cpp_obj(stream)->read(stream, bytes.data(), static_cast<std::int32_t>(bytes.size()),
                                 &count);
        return std::max(count, 0);
    };
    return Instance::of(self).plugin.load_state(read) ? V3_OK : V3_FALSE;
}

v3_result get_state(void* self, v3_bstream** stream) {
    Instance::of(self).threads.expect(HostThread::Main, "getState");
    if (!stream) return V3_INVALID_ARG;
    const auto write = [stream](std::span<const char> bytes) {
        std::int32_t count = 0;
        const v3_result result =
            v3_cpp_obj(stream)->write(stream, const_cast<char*>(bytes.data()),
                                      static_cast<std::int32_t>(bytes.size()), &count);
        // Here the result does count, unlike in `set_state`: a failed write gives -1, whatever
        // count the host left.
        return result == V3_OK ? count : -1;
    };
    return Instance::of(self).plugin.save_state(write) ? V3_OK : V3_FALSE;
}

} // namespace

bool is_bus(std::int32_t media_type, std::int32_t direction, std::int32_t index) {
    return index == 0 && ((media_type == V3_EVENT && direction == V3_INPUT) ||
                          (media_type == V3_AUDIO && direction == V3_OUTPUT));
}

const v3_component_cpp COMPONENT{
    UNKNOWN,
    PLUGIN_BASE,
    {.get_controller_class_id = always<V3_NOT_IMPLEMENTED>,
     .set_io_mode = always<V3_NOT_IMPLEMENTED>,
     .get_bus_count = get_bus_count,
     .get_bus_info = get_bus_info,
     .get_routing_info = always<V3_NOT_IMPLEMENTED>,
     .activate_bus = activate_bus,
     .set_active = set_active,
     .set_state = set_state,
     .get_state = get_state},
};

} // namespace tavrin::vst3
