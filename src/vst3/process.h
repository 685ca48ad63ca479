#pragma once

#include <travesty/audio_processor.h>

namespace tavrin {
class TavrinPlugin;
}

namespace tavrin::vst3 {

/// One block, on the audio thread. With no frames or no buffers it still takes what it is sent.
void process(TavrinPlugin& plugin, const v3_process_data& data);

} // namespace tavrin::vst3
