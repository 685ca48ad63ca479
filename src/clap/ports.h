#pragma once

#include "clap/newer_extensions.h"

#include <clap/ext/audio-ports.h>
#include <clap/ext/note-ports.h>

// Notes in, stereo out, and no other layout.

namespace tavrin::clap {

extern const clap_plugin_note_ports NOTE_PORTS;
extern const clap_plugin_audio_ports AUDIO_PORTS;
extern const PortsConfigExtension PORTS_CONFIG;

} // namespace tavrin::clap
