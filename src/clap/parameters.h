#pragma once

#include <clap/ext/params.h>

namespace tavrin::clap {

extern const clap_plugin_params PARAMETERS;

/// Sends the editor's gestures and takes the host's changes. Safe on the audio thread.
void flush(const clap_plugin* record, const clap_input_events* in, const clap_output_events* out);

} // namespace tavrin::clap
