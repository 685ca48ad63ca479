/*
 * Drives one VST3 plug-in through its lifetime. The constructor opens the bundle, creates the
 * component, queries its other interfaces and lists the parameters. Each block is then translated:
 * notes become events, while parameter changes and MIDI controllers become points in a change
 * list, and `process` lends both lists to the processor for one call. Edits that the plug-in
 * reports come back through the handler and are fetched by `take_gestures`. Results that go
 * through `check` throw on failure, while text conversion and `load_state` report a refusal in
 * what they return.
 */
#include "host/vst3_plugin.h"

#include <pluginterfaces/vst/ivstmidicontrollers.h>
#include <pluginterfaces/vst/ivstprocesscontext.h>
#include <pluginterfaces/vst/ivstunits.h>

namespace tavrin::host {
namespace {

// Only `kResultOk` passes, so `kResultFalse` counts as a failure too.
void check(sdk::tresult result, const char* what) {
    require(result == sdk::kResultOk, what);
}

// Walks up from the unit to the root, which adds nothing to the path. A unit "Filter" whose parent
// is "Voice", itself directly under the root, gives "Voice/Filter".
std::string path_of_unit(sdk::IUnitInfo& units, sdk::UnitID id) {
    for (sdk::int32 index = 0; index < units.getUnitCount(); ++index) {
        sdk::UnitInfo unit{};
        check(units.getUnitInfo(index, unit), "a unit has no description");
        if (unit.id != id) continue;
        if (id == sdk::kRootUnitId) return "";
        const std::string name = to_utf8(unit.name);
        // A slash in a name could not be told from the separator between levels.
        require(name.find('/') == std::string::npos, "a unit's name holds more than one level");
        const std::string parent = path_of_unit(units, unit.parentUnitId);
        return parent.empty() ? name : parent + '/' + name;
    }
    throw std::runtime_error("no such unit");
}

} // namespace

// The controller is queried from the component rather than created as a class of its own, so a
// component without that interface makes the constructor throw.
Vst3Plugin::Vst3Plugin(const Path& bundle)
    : module_(bundle), component_(Vst3Module::create(*module_.factory())),
      processor_(query<sdk::IAudioProcessor>(component_, sdk::IAudioProcessor_iid)),
      controller_(query<sdk::IEditController>(component_, sdk::IEditController_iid)),
      midi_mapping_(query<sdk::IMidiMapping>(controller_, sdk::IMidiMapping_iid)) {
    check(component_->initialize(nullptr), "the component refused to start");
    check(controller_->initialize(nullptr), "the controller refused to start");
    check(controller_->setComponentHandler(&handler_), "the handler was refused");
    list_parameters();
}

Vst3Plugin::~Vst3Plugin() {
    // The view came from the controller, so it goes before the controller is terminated. The rest
    // undoes the start in reverse order.
    editor_.close();
    deactivate();
    controller_->terminate();
    component_->terminate();
}

void Vst3Plugin::activate(double sample_rate, std::size_t max_frames) {
    // Bus arrangements and set-up may only change while the plug-in is inactive.
    deactivate();
    sdk::SpeakerArrangement stereo = sdk::SpeakerArr::kStereo;
    check(processor_->setBusArrangements(nullptr, 0, &stereo, 1), "stereo was refused");
    sdk::ProcessSetup setup{sdk::kRealtime, sdk::kSample32, static_cast<sdk::int32>(max_frames),
                            sample_rate};
    check(processor_->setupProcessing(setup), "the set-up was refused");
    check(component_->setActive(true), "activation failed");
    // Set before processing starts, so that if that fails, `deactivate` still undoes `setActive`.
    active_ = true;
    check(processor_->setProcessing(true), "processing did not start");
}

void Vst3Plugin::deactivate() {
    // The flag is cleared first, so a second call, or one without an activation, does nothing.
    if (!std::exchange(active_, false)) return;
    processor_->setProcessing(false);
    component_->setActive(false);
}

void Vst3Plugin::reset() {
    restart_processing();
}

void Vst3Plugin::restart_processing() {
    processor_->setProcessing(false);
    check(processor_->setProcessing(true), "processing did not start again");
}

void Vst3Plugin::enqueue(const Message& message) {
    sdk::Event event{.sampleOffset = static_cast<sdk::int32>(message.frame)};
    if (const auto* on = std::get_if<NoteOn>(&message.content)) {
        event.type = sdk::Event::kNoteOnEvent;
        // A `noteId` of -1 means that the host gives none.
        event.noteOn = {.pitch = static_cast<sdk::int16>(on->key),
                        .velocity = static_cast<float>(on->velocity),
                        .noteId = -1};
        events_.events.push_back(event);
    } else if (const auto* off = std::get_if<NoteOff>(&message.content)) {
        event.type = sdk::Event::kNoteOffEvent;
        event.noteOff = {.pitch = static_cast<sdk::int16>(off->key), .noteId = -1};
        events_.events.push_back(event);
    } else if (const auto* change = std::get_if<ParamChange>(&message.content)) {
        changes_.add(change->id, message.frame, change->normalized);
    } else {
        enqueue_midi(message.frame, std::get<Midi>(message.content));
    }
}

// Notes go back through `enqueue` as events, while controllers, pressure and bend become changes
// of whichever parameter the plug-in maps them to. The channel matters only for that mapping.
// Other statuses are dropped.
void Vst3Plugin::enqueue_midi(std::size_t frame, const Midi& midi) {
    const auto channel = static_cast<sdk::int16>(midi.bytes[0] & 0x0F);
    const std::uint8_t first = midi.bytes[1];
    const std::uint8_t second = midi.bytes[2];
    const auto control = [&](sdk::CtrlNumber number, double value) {
        sdk::ParamID id = 0;
        // A controller that the plug-in maps to nothing is dropped without an error.
        if (midi_mapping_->getMidiControllerAssignment(0, channel, number, id) == sdk::kResultOk)
            changes_.add(id, frame, value);
    };
    switch (midi.bytes[0] & 0xF0) {
    case 0x80: return enqueue({frame, NoteOff{first}});
    case 0x90: return enqueue({frame, NoteOn{first, second / 127.0}});
    case 0xB0: return control(first, second / 127.0);
    case 0xD0: return control(sdk::kAfterTouch, first / 127.0);
    // Two 7-bit halves, the low one first: bytes 0 and 64 make 8192, about 0.50003, and 127 and
    // 127 make 16383, exactly 1.
    case 0xE0: return control(sdk::kPitchBend, (second * 128 + first) / 16383.0);
    default: return;
    }
}

void Vst3Plugin::process(std::span<float> left, std::span<float> right,
                         std::span<const Message> messages) {
    // The lists are reused, so without this the last block's messages would be sent again.
    events_.events.clear();
    changes_.clear();
    for (const Message& message : messages) enqueue(message);

    float* channels[] = {left.data(), right.data()};
    sdk::AudioBusBuffers bus;
    bus.numChannels = 2;
    bus.channelBuffers32 = channels;
    // Without a tempo the context still holds 77, but `kTempoValid` stays unset, so a plug-in
    // should not use the number.
    sdk::ProcessContext context{.tempo = tempo.value_or(77)};
    if (tempo) context.state = sdk::ProcessContext::kTempoValid;
    sdk::ProcessData data;
    data.numSamples = static_cast<sdk::int32>(left.size());
    // A block of no frames carries only messages, so it goes without an output bus.
    data.numOutputs = left.empty() ? 0 : 1;
    data.outputs = left.empty() ? nullptr : &bus;
    data.inputEvents = &events_;
    data.inputParameterChanges = &changes_;
    data.processContext = &context;
    check(processor_->process(data), "processing failed");
}

void Vst3Plugin::list_parameters() {
    const auto units = query<sdk::IUnitInfo>(controller_, sdk::IUnitInfo_iid);
    for (sdk::int32 index = 0; index < controller_->getParameterCount(); ++index) {
        sdk::ParameterInfo info{};
        check(controller_->getParameterInfo(index, info), "a parameter has no description");
        // Hidden parameters are left out, so that positions in `parameters_` match the rows that
        // `id_of` looks up.
        if (info.flags & sdk::ParameterInfo::kIsHidden) continue;
        parameters_.push_back(
            {.id = info.id,
             .name = to_utf8(info.title),
             .group = path_of_unit(*units, info.unitId),
             .steps = info.stepCount,
             .default_normalized = info.defaultNormalizedValue,
             .automatable = (info.flags & sdk::ParameterInfo::kCanAutomate) != 0});
    }
}

double Vst3Plugin::value(std::uint32_t id) {
    return controller_->getParamNormalized(id);
}

void Vst3Plugin::set_value(std::uint32_t id, double normalized) {
    // Tells the controller alone; nothing is queued for `process`.
    controller_->setParamNormalized(id, normalized);
}

std::optional<std::string> Vst3Plugin::to_text(std::uint32_t id, double normalized) {
    sdk::String128 text;
    if (controller_->getParamStringByValue(id, normalized, text) != sdk::kResultOk)
        return std::nullopt;
    return to_utf8(text);
}

std::optional<double> Vst3Plugin::from_text(std::uint32_t id, const std::string& text) {
    double normalized = 0;
    // The temporary UTF-16 string lives until the call has returned.
    if (controller_->getParamValueByString(id, to_utf16(text).data(), normalized) != sdk::kResultOk)
        return std::nullopt;
    return normalized;
}

std::vector<Gesture> Vst3Plugin::take_gestures() {
    return std::exchange(handler_.gestures, {});
}

std::string Vst3Plugin::save_state(std::size_t bytes_per_call) {
    Vst3Stream stream({.bytes_per_call = bytes_per_call});
    check(component_->getState(&stream), "saving failed");
    return stream.memory.bytes;
}

bool Vst3Plugin::load_state(std::string_view state, std::size_t bytes_per_call) {
    Vst3Stream stream({.bytes = std::string(state), .bytes_per_call = bytes_per_call});
    if (component_->setState(&stream) != sdk::kResultOk) return false;
    // The component has moved the position by reading, and the controller needs the same state
    // from its start. If the component refuses, the controller is never given it.
    stream.memory.position = 0;
    return controller_->setComponentState(&stream) == sdk::kResultOk;
}

} // namespace tavrin::host
