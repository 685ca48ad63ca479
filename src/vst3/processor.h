/*
 * Declares the constant tables through which the host reaches audio processing.
 */
#pragma once

#include <travesty/audio_processor.h>

namespace tavrin::vst3 {

extern const v3_audio_processor_cpp PROCESSOR;
extern const v3_process_context_requirements_cpp CONTEXT_REQUIREMENTS;

} // namespace tavrin::vst3
