/*
 * Renders one block of audio for a CLAP host. Parameters are flushed first, then an AudioBlock is
 * laid over the first output port and the core events are played into it, each at its own frame
 * offset. Tempo comes from the transport given with the call and again from transport events
 * inside the block.
 */
#include "clap/process.h"

#include "clap/core_events.h"
#include "clap/instance.h"
#include "clap/parameters.h"
#include "plugin/audio_block.h"
#include "plugin/host_events.h"

namespace tavrin::clap {
namespace {

std::span<float* const> output_channels(const clap_process& call) {
    if (call.audio_outputs_count == 0 || !call.audio_outputs) return {};
    clap_audio_buffer& port = call.audio_outputs[0];
    // The mask marks channels that hold one repeated value; zero claims none.
    port.constant_mask = 0;
    // Only 32-bit buffers are used: without them the span is empty, whatever the channel count
    // says.
    return {port.data32, port.data32 ? port.channel_count : 0};
}

// A result of 0 stands for a transport that is missing or carries no tempo.
double tempo_of(const clap_event_transport* transport) {
    return transport && (transport->flags & CLAP_TRANSPORT_HAS_TEMPO) ? transport->tempo : 0;
}

void play(AudioBlock& block, const clap_event_header& header) {
    switch (header.type) {
    case CLAP_EVENT_NOTE_ON: {
        const auto& note = event_as<clap_event_note>(header);
        return block.play(header.time, translate_note_on(note.key, note.velocity));
    }
    case CLAP_EVENT_NOTE_OFF:
        return block.play(header.time, translate_note_off(event_as<clap_event_note>(header).key));
    case CLAP_EVENT_MIDI:
        return block.play(header.time, translate_midi(event_as<clap_event_midi>(header).data));
    case CLAP_EVENT_NOTE_CHOKE:
    case CLAP_EVENT_NOTE_EXPRESSION:
    // These have no translation here, but the block is still given their time, with no event.
    case CLAP_EVENT_MIDI_SYSEX: return block.play(header.time, std::nullopt);
    case CLAP_EVENT_TRANSPORT:
        return block.set_tempo(header.time, tempo_of(&event_as<clap_event_transport>(header)));
    default: return;
    }
}

} // namespace

clap_process_status process(const clap_plugin* record, const clap_process* call) {
    Instance::of(record).threads.expect(HostThread::Audio, "process");
    if (!call) return CLAP_PROCESS_ERROR;
    flush(record, call->in_events, call->out_events);

    AudioBlock block(Instance::of(record).plugin, output_channels(*call), call->frames_count);
    // Set at frame 0, ahead of the events, so that a transport event later in the block overrides
    // it.
    block.set_tempo(0, tempo_of(call->transport));
    for_each_core_event(call->in_events,
                        [&](const clap_event_header& header) { play(block, header); });
    return block.keeps_alive() ? CLAP_PROCESS_CONTINUE : CLAP_PROCESS_CONTINUE_IF_NOT_QUIET;
}

} // namespace tavrin::clap
