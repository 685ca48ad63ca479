/*
 * Loads a CLAP library, creates its first plug-in and plays the host for it. Messages become CLAP
 * events in `events_`, which `process()` hands over with the audio buffers; parameter events that
 * come back arrive in `receive()` and wait in `gestures_` until `take_gestures()` empties it.
 * `copies_` follows the plain parameter values in both directions. A rescan that breaks the rules
 * is noted in `refusal_` and thrown by a later call on the host's side. Values are normalized for
 * the caller and plain for the plug-in, converted with the ranges in `infos_`.
 */
#include "host/clap_plugin.h"

#include "host/memory_stream.h"

#include <clap/ext/state.h>
#include <clap/ext/thread-check.h>
#include <clap/plugin-factory.h>

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace tavrin::host {
namespace {

using Events = std::span<const ClapPlugin::Event>;

ClapPlugin& owner(const clap_host* host) {
    return *static_cast<ClapPlugin*>(host->host_data);
}

// The list points at the caller's span object itself, not only at its events, so both must live
// until the plug-in call returns.
clap_input_events input_list(Events& events) {
    return {
        .ctx = &events,
        .size =
            [](const clap_input_events* list) {
                return static_cast<std::uint32_t>(static_cast<Events*>(list->ctx)->size());
            },
        .get =
            [](const clap_input_events* list, std::uint32_t index) {
                return &(*static_cast<Events*>(list->ctx))[index].header;
            },
    };
}

template <class ClapEvent>
ClapEvent stamped(std::size_t frame, std::uint16_t type, ClapEvent event) {
    // `size` is that of the event's own struct, not that of `Event`. The space id and flags left
    // out are zero, which means the core event space.
    event.header = {.size = sizeof event, .time = static_cast<std::uint32_t>(frame), .type = type};
    return event;
}

clap_event_note note(int key, double velocity) {
    return {.note_id = -1, .key = static_cast<std::int16_t>(key), .velocity = velocity};
}

/// What a rescan of descriptions alone may not change: which parameters there are, and in each the
/// range, the cookie and the flags that decide how a host may drive it.
auto outline(const clap_param_info& info) {
    // Masking these two makes a parameter that became hidden equal to what it was, while a lost
    // CLAP_PARAM_IS_AUTOMATABLE still shows as a difference.
    constexpr clap_param_info_flags MAY_CHANGE = CLAP_PARAM_IS_PERIODIC | CLAP_PARAM_IS_HIDDEN;
    return std::tuple(info.id, info.cookie, info.min_value, info.max_value,
                      info.flags & ~MAY_CHANGE);
}

} // namespace

ClapPlugin::ClapPlugin(const Path& path, ClapHostOptions options)
    : options_(options), library_(path),
      entry_(*library_.symbol<const clap_plugin_entry>("clap_entry")),
      host_{.clap_version = CLAP_VERSION,
            .host_data = this,
            .name = "Tavrin test host",
            .vendor = "",
            .url = "",
            .version = "1",
            .get_extension = host_extension,
            .request_restart = [](const clap_host*) {},
            .request_process = [](const clap_host*) {},
            .request_callback = [](const clap_host*) {}} {
    require(entry_.init(path.c_str()), "the CLAP entry refused to start");
    const auto* factory =
        static_cast<const clap_plugin_factory*>(entry_.get_factory(CLAP_PLUGIN_FACTORY_ID));
    require(factory && factory->get_plugin_count(factory) > 0, "the file holds no plug-in");
    // Only the creation may run on another thread. The join ends it before `plugin_` is read, and
    // `init` is called on the constructing thread in either case.
    const auto create = [&] {
        plugin_ =
            factory->create_plugin(factory, &host_, factory->get_plugin_descriptor(factory, 0)->id);
    };
    if (options_.makes_elsewhere)
        std::thread(create).join();
    else
        create();
    require(plugin_ && plugin_->init(plugin_), "the plug-in could not be created");

    params_ = &extension<clap_plugin_params>(CLAP_EXT_PARAMS);
    // Values are read for the ids in `infos_`, so the list comes first.
    list_parameters();
    copy_values();
    events_.reserve(RESERVED_MESSAGES);
    gestures_.reserve(RESERVED_MESSAGES);
}

// The plug-in must outlive its editor and be inactive when it is destroyed, and the entry goes
// last. `deactivate()` is not used here because it may throw, and a throwing destructor would end
// the program.
ClapPlugin::~ClapPlugin() {
    editor_.close();
    end_activation();
    plugin_->destroy(plugin_);
    entry_.deinit();
}

const void* ClapPlugin::host_extension(const clap_host* asking, const char* id) {
    // Static, as the plug-in may keep the returned pointer after this call. Every thread but the
    // main one counts as an audio thread.
    static constexpr clap_host_thread_check THREAD_CHECK{
        .is_main_thread = [](const clap_host* host) { return owner(host).is_main_thread(); },
        .is_audio_thread = [](const clap_host* host) { return !owner(host).is_main_thread(); },
    };
    static constexpr clap_host_params PARAMS_EXTENSION{
        .rescan = [](const clap_host* host,
                     clap_param_rescan_flags flags) { owner(host).rescan(flags); },
        .clear = [](const clap_host*, clap_id, clap_param_clear_flags) {},
        .request_flush = [](const clap_host* host) { owner(host).flush_requested_ = true; },
    };
    ClapPlugin& self = owner(asking);
    {
        // The plug-in may ask from another thread, for instance when it is created elsewhere. Ids
        // that are answered with null are noted too.
        const std::scoped_lock lock(self.asked_mutex_);
        self.asked_.insert(id);
    }
    if (std::string_view(id) == CLAP_EXT_THREAD_CHECK && self.options_.checks_threads)
        return &THREAD_CHECK;
    if (std::string_view(id) == CLAP_EXT_PARAMS) return &PARAMS_EXTENSION;
    if (std::string_view(id) == CLAP_EXT_GUI) return &ClapEditor::HOST_GUI;
    if (std::string_view(id) == CLAP_EXT_TIMER_SUPPORT) return &ClapEditor::HOST_TIMERS;
    return nullptr;
}

std::set<std::string> ClapPlugin::asked_extensions() const {
    const std::scoped_lock lock(asked_mutex_);
    return asked_;
}

void ClapPlugin::rescan(clap_param_rescan_flags flags) {
    if (const char* const why = rescan_refusal(flags)) return refuse(why);
    ++rescans_;
    if (flags & CLAP_PARAM_RESCAN_ALL) copies_.clear(); // no audio thread follows them now
    if (flags & (CLAP_PARAM_RESCAN_INFO | CLAP_PARAM_RESCAN_ALL)) {
        // Kept aside because `list_parameters()` overwrites `infos_`. A new name compares equal, a
        // maximum going from 1 to 2 does not; that refusal comes when the new list is already in
        // place.
        const std::vector<clap_param_info> before = infos_;
        list_parameters();
        if (!(flags & CLAP_PARAM_RESCAN_ALL) &&
            !std::ranges::equal(before, infos_, {}, outline, outline))
            return refuse("CLAP_PARAM_RESCAN_INFO came with a change that needs "
                          "CLAP_PARAM_RESCAN_ALL: it may only rename, regroup, hide or show, or "
                          "make periodic");
    }
    // Without CLAP_PARAM_RESCAN_ALL the ids are still the same, so the values go into existing
    // entries and the map keeps its shape while an audio thread may be looking things up.
    if (flags & (CLAP_PARAM_RESCAN_VALUES | CLAP_PARAM_RESCAN_ALL)) copy_values();
    // The host keeps no text, so CLAP_PARAM_RESCAN_TEXT has nothing to read again.
}

const char* ClapPlugin::rescan_refusal(clap_param_rescan_flags flags) const {
    if (!is_main_thread())
        return "a rescan of the parameters was asked for off the main thread, the only one that "
               "may ask for one";
    if ((flags & CLAP_PARAM_RESCAN_ALL) && active_)
        return "CLAP_PARAM_RESCAN_ALL came while the plug-in was active: it may only be asked for "
               "while deactivated, and an active plug-in must ask to be restarted first";
    return nullptr;
}

// Only the first reason is kept until it is raised; later ones are dropped. The texts are
// literals, so storing the bare pointer is enough.
void ClapPlugin::refuse(const char* why) {
    const char* none = nullptr;
    refusal_.compare_exchange_strong(none, why);
}

void ClapPlugin::raise_refusal() {
    if (const char* const why = refusal_.exchange(nullptr)) throw std::runtime_error(why);
}

void ClapPlugin::activate(double sample_rate, std::size_t max_frames) {
    end_activation();
    // `active_` is set before the lines below can throw, so an activation that succeeded is still
    // ended by the next `end_activation()`.
    active_ = plugin_->activate(plugin_, sample_rate, 1, static_cast<std::uint32_t>(max_frames));
    raise_refusal();
    require(active_ && plugin_->start_processing(plugin_), "the plug-in refused to start");
}

void ClapPlugin::deactivate() {
    end_activation();
    raise_refusal();
}

void ClapPlugin::end_activation() {
    // Lowered before the calls below, so a second end does nothing, and a CLAP_PARAM_RESCAN_ALL
    // asked for from within `deactivate` is no longer refused as coming while active.
    if (!std::exchange(active_, false)) return;
    plugin_->stop_processing(plugin_);
    plugin_->deactivate(plugin_);
}

void ClapPlugin::reset() {
    plugin_->reset(plugin_);
}

void ClapPlugin::restart_processing() {
    plugin_->stop_processing(plugin_);
    require(plugin_->start_processing(plugin_), "the plug-in refused to start again");
}

ClapPlugin::Event ClapPlugin::to_event(const Message& message) const {
    const std::size_t frame = message.frame;
    if (const auto* on = std::get_if<NoteOn>(&message.content))
        return {.note = stamped(frame, CLAP_EVENT_NOTE_ON, note(on->key, on->velocity))};
    if (const auto* off = std::get_if<NoteOff>(&message.content))
        return {.note = stamped(frame, CLAP_EVENT_NOTE_OFF, note(off->key, 0))};
    if (const auto* midi = std::get_if<Midi>(&message.content)) {
        const clap_event_midi event{.data = {midi->bytes[0], midi->bytes[1], midi->bytes[2]}};
        return {.midi = stamped(frame, CLAP_EVENT_MIDI, event)};
    }
    const auto& change = std::get<ParamChange>(message.content);
    // -1 in the four fields addresses the parameter as a whole, not one note. No cookie is given,
    // so the plug-in has to find the parameter by its id.
    const clap_event_param_value event{.param_id = change.id,
                                       .note_id = -1,
                                       .port_index = -1,
                                       .channel = -1,
                                       .key = -1,
                                       .value = from_normalized(change.id, change.normalized)};
    return {.change = stamped(frame, CLAP_EVENT_PARAM_VALUE, event)};
}

void ClapPlugin::process(std::span<float> left, std::span<float> right,
                         std::span<const Message> messages) {
    events_.clear();
    for (const Message& message : messages) {
        // The events keep the order of the messages, which CLAP wants sorted by time. Of several
        // changes to one parameter the last is what stays in `copies_`.
        events_.push_back(to_event(message));
        if (events_.back().header.type == CLAP_EVENT_PARAM_VALUE)
            copy(events_.back().change.param_id, events_.back().change.value);
    }
    require(process_events(left, right, events_) != CLAP_PROCESS_ERROR, "processing failed");
}

clap_process_status ClapPlugin::process_events(std::span<float> left, std::span<float> right,
                                               Events events) {
    // Without a tempo the transport is still built, but the plug-in gets a null pointer and not a
    // tempo of 0.
    const clap_event_transport transport = stamped(
        0, CLAP_EVENT_TRANSPORT,
        clap_event_transport{.flags = CLAP_TRANSPORT_HAS_TEMPO, .tempo = tempo.value_or(0)});
    float* channels[] = {left.data(), right.data()};
    clap_audio_buffer port{.data32 = channels, .channel_count = 2};
    const clap_input_events input = input_list(events);
    // The block length is taken from `left`, so `right` must be at least as long.
    const clap_process call{.steady_time = -1,
                            .frames_count = static_cast<std::uint32_t>(left.size()),
                            .transport = tempo ? &transport : nullptr,
                            .audio_outputs = &port,
                            .audio_outputs_count = 1,
                            .in_events = &input,
                            .out_events = &output_};
    return plugin_->process(plugin_, &call);
}

void ClapPlugin::list_parameters() {
    parameters_.clear();
    infos_.resize(params_->count(plugin_));
    for (std::uint32_t index = 0; index < infos_.size(); ++index) {
        clap_param_info& info = infos_[index];
        require(params_->get_info(plugin_, index, &info), "a parameter has no description");
        // Hidden parameters stay in `infos_`, so they can still be converted and set by id.
        if (info.flags & CLAP_PARAM_IS_HIDDEN) continue;
        // A range of 0 to 3 gives 3 steps between its four values; 0 stands for a continuous
        // parameter.
        const bool stepped = info.flags & CLAP_PARAM_IS_STEPPED;
        parameters_.push_back(
            {.id = info.id,
             .name = info.name,
             .group = info.module,
             .steps = stepped ? static_cast<int>(info.max_value - info.min_value) : 0,
             .default_normalized = to_normalized(info.id, info.default_value),
             .automatable = (info.flags & CLAP_PARAM_IS_AUTOMATABLE) != 0});
    }
}

void ClapPlugin::copy_values() {
    for (const clap_param_info& info : infos_) {
        double value = 0;
        require(params_->get_value(plugin_, info.id, &value), "no such parameter");
        copies_[info.id].store(value);
    }
}

void ClapPlugin::copy(std::uint32_t id, double value) {
    // Unknown ids are ignored and never inserted: this also runs during `process()`, where the map
    // must keep its shape.
    if (const auto found = copies_.find(id); found != copies_.end()) found->second.store(value);
}

const clap_param_info* ClapPlugin::find_info(std::uint32_t id) const {
    const auto found = std::ranges::find(infos_, id, &clap_param_info::id);
    return found == infos_.end() ? nullptr : &*found;
}

// Plain 2 in a range of 1 to 5 becomes (2 - 1) / 4 = 0.25. With an unknown id the value comes back
// unchanged.
double ClapPlugin::to_normalized(std::uint32_t id, double value) const {
    const clap_param_info* info = find_info(id);
    return info ? (value - info->min_value) / (info->max_value - info->min_value) : value;
}

double ClapPlugin::from_normalized(std::uint32_t id, double normalized) const {
    const clap_param_info* info = find_info(id);
    return info ? info->min_value + normalized * (info->max_value - info->min_value) : normalized;
}

double ClapPlugin::value(std::uint32_t id) {
    double found = 0;
    require(params_->get_value(plugin_, id, &found), "no such parameter");
    return to_normalized(id, found);
}

void ClapPlugin::set_value(std::uint32_t id, double normalized) {
    // The event carries the plain value: 0.25 in a range of 1 to 5 is sent as 2. It goes through
    // `flush()`, so no audio block is needed.
    const Event change = to_event({0, ParamChange{id, normalized}});
    copy(id, change.change.value);
    flush({&change, 1});
    raise_refusal();
}

std::optional<std::string> ClapPlugin::to_text(std::uint32_t id, double normalized) {
    char text[CLAP_NAME_SIZE];
    if (!params_->value_to_text(plugin_, id, from_normalized(id, normalized), text, sizeof text))
        return std::nullopt;
    return text;
}

std::optional<double> ClapPlugin::from_text(std::uint32_t id, const std::string& text) {
    double found = 0;
    if (!params_->text_to_value(plugin_, id, text.c_str(), &found)) return std::nullopt;
    return to_normalized(id, found);
}

void ClapPlugin::flush(Events events) {
    const clap_input_events input = input_list(events);
    params_->flush(plugin_, &input, &output_);
}

bool ClapPlugin::receive(const clap_output_events* list, const clap_event_header* header) {
    auto& self = *static_cast<ClapPlugin*>(list->ctx);
    // The type is checked before the cast, as the header alone tells which struct it begins. The
    // copy takes the plain value, the gesture the normalized one.
    if (header->type == CLAP_EVENT_PARAM_VALUE) {
        const auto& change = *reinterpret_cast<const clap_event_param_value*>(header);
        self.copy(change.param_id, change.value);
        self.gestures_.push_back({Gesture::Kind::Set, change.param_id,
                                  self.to_normalized(change.param_id, change.value)});
        return true;
    }
    const bool begins = header->type == CLAP_EVENT_PARAM_GESTURE_BEGIN;
    require(begins || header->type == CLAP_EVENT_PARAM_GESTURE_END, "an unexpected event came out");
    self.gestures_.push_back({begins ? Gesture::Kind::Begin : Gesture::Kind::End,
                              reinterpret_cast<const clap_event_param_gesture*>(header)->param_id});
    return true;
}

std::vector<Gesture> ClapPlugin::take_gestures() {
    // A requested flush runs first, so changes the plug-in sends in it are among the gestures
    // returned.
    if (std::exchange(flush_requested_, false)) flush({});
    raise_refusal();
    // Copied and cleared, not moved: `gestures_` keeps the room reserved for it in the
    // constructor.
    std::vector<Gesture> taken = gestures_;
    gestures_.clear();
    return taken;
}

std::string ClapPlugin::save_state(std::size_t bytes_per_call) {
    MemoryStream memory{.bytes_per_call = bytes_per_call};
    const clap_ostream stream{
        .ctx = &memory,
        .write = [](const clap_ostream* self, const void* bytes, std::uint64_t size) {
            return static_cast<MemoryStream*>(self->ctx)->write(bytes, size);
        }};
    require(extension<clap_plugin_state>(CLAP_EXT_STATE).save(plugin_, &stream), "saving failed");
    raise_refusal();
    return memory.bytes;
}

bool ClapPlugin::load_state(std::string_view state, std::size_t bytes_per_call) {
    MemoryStream memory{.bytes = std::string(state), .bytes_per_call = bytes_per_call};
    const clap_istream stream{
        .ctx = &memory, .read = [](const clap_istream* self, void* bytes, std::uint64_t size) {
            return static_cast<MemoryStream*>(self->ctx)->read(bytes, size);
        }};
    // Loading may set off a rescan, so a refusal is raised after it and goes before the result. A
    // state the plug-in rejects gives false, not an exception.
    const bool loaded = extension<clap_plugin_state>(CLAP_EXT_STATE).load(plugin_, &stream);
    raise_refusal();
    return loaded;
}

} // namespace tavrin::host
