/*
 * Answers the host's audio-processor calls for a plugin with no audio input and one stereo output
 * of 32-bit samples. The handlers are free functions gathered into a constant table, and those
 * that need the instance find it from the `self` pointer the host passes. Setup only checks and
 * stores the sample rate; each block has its arguments checked here and then goes to `process`.
 */
#include "vst3/processor.h"

#include "plugin/identity.h"
#include "util/numeric.h"
#include "vst3/component.h"
#include "vst3/instance.h"
#include "vst3/process.h"

namespace tavrin::vst3 {
namespace {

constexpr v3_speaker_arrangement STEREO = V3_SPEAKER_L | V3_SPEAKER_R;

v3_result set_bus_arrangements(void*, v3_speaker_arrangement*, std::int32_t input_count,
                               v3_speaker_arrangement* outputs, std::int32_t output_count) {
    // Malformed arguments are an error, while a well-formed arrangement that is not offered gets
    // `V3_FALSE` below. Null outputs are accepted with a count of zero, which is why the count is
    // tested before `outputs[0]` is read.
    if (input_count < 0 || output_count < 0 || (output_count > 0 && !outputs))
        return V3_INVALID_ARG;
    return input_count == 0 && output_count == 1 && outputs[0] == STEREO ? V3_OK : V3_FALSE;
}

v3_result get_bus_arrangement(void*, std::int32_t direction, std::int32_t index,
                              v3_speaker_arrangement* arrangement) {
    if (!is_bus(V3_AUDIO, direction, index) || !arrangement) return V3_INVALID_ARG;
    *arrangement = STEREO;
    return V3_OK;
}

v3_result can_process_sample_size(void*, std::int32_t size) {
    return size == V3_SAMPLE_32 ? V3_OK : V3_FALSE;
}

v3_result setup_processing(void* self, v3_process_setup* setup) {
    if (!setup || !is_positive_float(setup->sample_rate)) return V3_INVALID_ARG;
    // A valid rate with 64-bit samples is refused before the store, so a refused setup leaves the
    // earlier rate in place.
    if (setup->symbolic_sample_size != V3_SAMPLE_32) return V3_FALSE;
    Instance::of(self).setup_rate.store(setup->sample_rate);
    return V3_OK;
}

v3_result set_processing(void* self, v3_bool on) {
    // Lets the tails of the released notes ring. The host's reset, which stops them too, is an
    // activation at the same rate.
    if (on) Instance::of(self).plugin.release_notes();
    return V3_OK;
}

v3_result process_call(void* self, v3_process_data* data) {
    if (!data || data->nframes < 0) return V3_INVALID_ARG;
    // A block of no frames passes whatever its sample size, since it has no samples to read or
    // write but may still carry things for `process` to take.
    if (data->nframes > 0 && data->symbolic_sample_size != V3_SAMPLE_32) return V3_INVALID_ARG;
    process(Instance::of(self).plugin, *data);
    return V3_OK;
}

} // namespace

const v3_audio_processor_cpp PROCESSOR{
    UNKNOWN,
    {.set_bus_arrangements = set_bus_arrangements,
     .get_bus_arrangement = get_bus_arrangement,
     .can_process_sample_size = can_process_sample_size,
     .get_latency_samples = [](void*) { return 0U; },
     .setup_processing = setup_processing,
     .set_processing = set_processing,
     .process = process_call,
     .get_tail_samples = [](void*) { return identity::TAIL_FRAMES; }},
};

const v3_process_context_requirements_cpp CONTEXT_REQUIREMENTS{
    UNKNOWN,
    {[](void*) -> std::uint32_t { return V3_PROCESS_CTX_NEED_TEMPO; }},
};

} // namespace tavrin::vst3
