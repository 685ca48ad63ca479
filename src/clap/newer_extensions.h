/*
 * Declares by hand the tables through which a host calls some CLAP extensions, each with the id
 * that the host asks for. The host reads them as plain C memory, so the order and types of the
 * members are a binary interface and must not change.
 */
#pragma once

#include <clap/plugin.h>
#include <clap/string-sizes.h>

#include <cstdint>

// The extensions of CLAP 1.2.2 that are missing from the packaged headers.

namespace tavrin::clap {

struct TailExtension {
    static constexpr const char* ID = "clap.tail";

    std::uint32_t (*get)(const clap_plugin*);
};

struct RenderExtension {
    static constexpr const char* ID = "clap.render";

    bool (*has_hard_realtime_requirement)(const clap_plugin*);
    bool (*set)(const clap_plugin*, std::int32_t mode);
};

struct PortsConfig {
    clap_id id;
    char name[CLAP_NAME_SIZE];
    std::uint32_t input_port_count;
    std::uint32_t output_port_count;
    bool has_main_input;
    std::uint32_t main_input_channel_count;
    // Only the pointer is handed over, so it must lead to text that outlives the call.
    const char* main_input_port_type;
    bool has_main_output;
    std::uint32_t main_output_channel_count;
    const char* main_output_port_type;
};

struct PortsConfigExtension {
    static constexpr const char* ID = "clap.audio-ports-config";

    std::uint32_t (*count)(const clap_plugin*);
    bool (*get)(const clap_plugin*, std::uint32_t index, PortsConfig*);
    bool (*select)(const clap_plugin*, clap_id config);
};

struct RemoteControlsExtension {
    static constexpr const char* ID = "clap.remote-controls/2";

    std::uint32_t (*count)(const clap_plugin*);
    // The page has no type here because the plugin reports zero pages and writes none.
    bool (*get)(const clap_plugin*, std::uint32_t index, void* page);
};

} // namespace tavrin::clap
