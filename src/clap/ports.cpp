/*
 * Answers a CLAP host's questions about ports from constants: one note input, one stereo main
 * output, and one configuration that states the same layout. The host calls in through the three
 * tables at the end. No callback reads the plug-in record, so the answers hold for each instance,
 * and a getter writes to the host's struct only after the index, the direction where there is one,
 * and the pointer have passed.
 */
#include "clap/ports.h"

#include "plugin/c_text.h"
#include "plugin/identity.h"

namespace tavrin::clap {
namespace {

constexpr clap_id ONLY_ID = 0;

bool get_note_port(const clap_plugin*, std::uint32_t index, bool is_input,
                   clap_note_port_info* info) {
    if (!is_input || index != 0 || !info) return false;
    *info = {.id = ONLY_ID,
             .supported_dialects = CLAP_NOTE_DIALECT_CLAP | CLAP_NOTE_DIALECT_MIDI,
             .preferred_dialect = CLAP_NOTE_DIALECT_CLAP};
    // The name goes in last, because the assignment above also clears the members it does not
    // list.
    copy_text(identity::NOTE_INPUT_NAME, info->name);
    return true;
}

bool get_audio_port(const clap_plugin*, std::uint32_t index, bool is_input,
                    clap_audio_port_info* info) {
    if (is_input || index != 0 || !info) return false;
    *info = {.id = ONLY_ID,
             .flags = CLAP_AUDIO_PORT_IS_MAIN,
             .channel_count = identity::OUTPUT_CHANNELS,
             .port_type = CLAP_PORT_STEREO,
             .in_place_pair = CLAP_INVALID_ID};
    copy_text(identity::OUTPUT_NAME, info->name);
    return true;
}

bool get_config(const clap_plugin*, std::uint32_t index, PortsConfig* config) {
    if (index != 0 || !config) return false;
    *config = {.id = ONLY_ID,
               .output_port_count = 1,
               .has_main_output = true,
               .main_output_channel_count = identity::OUTPUT_CHANNELS,
               .main_output_port_type = CLAP_PORT_STEREO};
    // Channel count and port type repeat those in get_audio_port, so the two must change together.
    copy_text("Stereo", config->name);
    return true;
}

} // namespace

const clap_plugin_note_ports NOTE_PORTS{
    .count = [](const clap_plugin*, bool is_input) { return is_input ? 1U : 0U; },
    .get = get_note_port,
};

const clap_plugin_audio_ports AUDIO_PORTS{
    .count = [](const clap_plugin*, bool is_input) { return is_input ? 0U : 1U; },
    .get = get_audio_port,
};

// There is nothing to switch: selecting succeeds for the one id and fails for others.
const PortsConfigExtension PORTS_CONFIG{
    .count = [](const clap_plugin*) { return 1U; },
    .get = get_config,
    .select = [](const clap_plugin*, clap_id config) { return config == ONLY_ID; },
};

} // namespace tavrin::clap
