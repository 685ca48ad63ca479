#include "clap/instance.h"

#include "clap/gui.h"
#include "clap/parameters.h"
#include "clap/ports.h"
#include "clap/process.h"
#include "clap/value_scale.h"
#include "plugin/identity.h"

#include <clap/ext/latency.h>
#include <clap/ext/state.h>
#include <clap/ext/thread-check.h>

#include <array>
#include <string_view>
#include <utility>

namespace tavrin::clap {
namespace {

bool save(const clap_plugin* record, const clap_ostream* stream) {
    Instance& self = Instance::of(record);
    self.threads.expect(HostThread::Main, "save");
    return stream && self.plugin.save_state([stream](std::span<const char> bytes) {
        return stream->write(stream, bytes.data(), bytes.size());
    });
}

/// Each value as the host reads it, on the scale of `get_value`.
std::array<double, PARAM_COUNT> host_values(const TavrinParams& params) {
    std::array<double, PARAM_COUNT> values{};
    for (const ParamInfo& info : PARAMS)
        values[info.row] = to_clap_value(info.row, params.plain(info.row));
    return values;
}

// A host keeps its own copy of every value, and reads them again only when asked to. So a load
// that changes one asks for that from the load itself: a load is on the main thread already, as
// a rescan must be, and so the host has the new values before the load returns.
bool load(const clap_plugin* record, const clap_istream* stream) {
    Instance& self = Instance::of(record);
    self.threads.expect(HostThread::Main, "load");
    if (!stream) return false;
    const auto read = [stream](std::span<char> bytes) {
        return stream->read(stream, bytes.data(), bytes.size());
    };
    const std::array<double, PARAM_COUNT> before = host_values(self.plugin.params());
    if (!self.plugin.load_state(read)) return false;
    if (self.host_params && host_values(self.plugin.params()) != before)
        self.host_params->rescan(&self.host, CLAP_PARAM_RESCAN_VALUES);
    return true;
}

constexpr clap_plugin_state STATE{.save = save, .load = load};

constexpr clap_plugin_latency LATENCY{.get = [](const clap_plugin*) { return 0U; }};

constexpr TailExtension TAIL{.get = [](const clap_plugin*) { return identity::TAIL_FRAMES; }};

// An offline render is the same as a live one.
constexpr RenderExtension RENDER{
    .has_hard_realtime_requirement = [](const clap_plugin*) { return false; },
    .set = [](const clap_plugin*, std::int32_t) { return true; },
};

constexpr RemoteControlsExtension REMOTE_CONTROLS{
    .count = [](const clap_plugin*) { return 0U; },
    .get = [](const clap_plugin*, std::uint32_t, void*) { return false; },
};

constexpr std::pair<std::string_view, const void*> EXTENSIONS[] = {
    {CLAP_EXT_AUDIO_PORTS, &AUDIO_PORTS},
    {PortsConfigExtension::ID, &PORTS_CONFIG},
    {CLAP_EXT_LATENCY, &LATENCY},
    {CLAP_EXT_NOTE_PORTS, &NOTE_PORTS},
    {CLAP_EXT_PARAMS, &PARAMETERS},
    {RemoteControlsExtension::ID, &REMOTE_CONTROLS},
    {RenderExtension::ID, &RENDER},
    {CLAP_EXT_STATE, &STATE},
    {TailExtension::ID, &TAIL},
    {CLAP_EXT_GUI, &GUI},
    {CLAP_EXT_TIMER_SUPPORT, &TIMER_SUPPORT},
};

const void* get_extension(const clap_plugin*, const char* wanted) {
    if (!wanted) return nullptr;
    for (const auto& [id, extension] : EXTENSIONS)
        if (id == wanted) return extension;
    return nullptr;
}

/// Has the host say which thread is calling, if it can.
void find_threads(Instance& self) {
    const auto* const answers = self.host_extension<clap_host_thread_check>(CLAP_EXT_THREAD_CHECK);
    if (!answers || !answers->is_main_thread || !answers->is_audio_thread)
        return self.threads.take_main_thread(); // the instance may have been made on another
    self.threads.ask_host([answers, host = &self.host](HostThread thread) {
        return thread == HostThread::Main ? answers->is_main_thread(host)
                                          : answers->is_audio_thread(host);
    });
}

bool init(const clap_plugin* record) {
    Instance& self = Instance::of(record);
    find_threads(self);
    self.host_params = self.host_extension<clap_host_params>(CLAP_EXT_PARAMS);
    return true;
}

void destroy(const clap_plugin* record) {
    GUI.destroy(record); // in case the host has not
    delete &Instance::of(record);
}

bool activate(const clap_plugin* record, double sample_rate, std::uint32_t, std::uint32_t) {
    Instance& self = Instance::of(record);
    self.threads.expect(HostThread::Main, "activate");
    return self.plugin.initialize(sample_rate);
}

void reset(const clap_plugin* record) {
    Instance& self = Instance::of(record);
    self.threads.expect(HostThread::Audio, "reset");
    self.plugin.reset();
}

bool start_processing(const clap_plugin* record) {
    Instance& self = Instance::of(record);
    self.threads.expect(HostThread::Audio, "start_processing");
    self.plugin.release_notes();
    return true;
}

void stop_processing(const clap_plugin* record) {
    Instance::of(record).threads.expect(HostThread::Audio, "stop_processing");
}

void do_nothing(const clap_plugin*) {}

void send_gesture(Instance& self, ParamId row) {
    self.gestures.add(row);
    if (self.host_params) self.host_params->request_flush(&self.host);
}

} // namespace

Instance::Instance(const clap_plugin_descriptor& descriptor, const clap_host& owner)
    : record{.desc = &descriptor,
             .plugin_data = this,
             .init = init,
             .destroy = destroy,
             .activate = activate,
             .deactivate = do_nothing,
             .start_processing = start_processing,
             .stop_processing = stop_processing,
             .reset = reset,
             .process = process,
             .get_extension = get_extension,
             .on_main_thread = do_nothing},
      host(owner), plugin([this](ParamId row) { send_gesture(*this, row); }) {}

} // namespace tavrin::clap
