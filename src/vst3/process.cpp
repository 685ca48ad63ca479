/*
 * Turns one processing call from the host into parameter values and timed events for an
 * `AudioBlock`. Parameter changes are taken first: rows get their value at once, while the queues
 * of MIDI proxies are kept as cursors. The loop over note events then plays the controls due up to
 * each event's frame before the event itself, and a last pass plays what remains. Both kinds of
 * input thus reach the block as one sequence.
 */
#include "vst3/process.h"

#include "plugin/audio_block.h"
#include "plugin/host_params.h"
#include "plugin/tavrin_plugin.h"
#include "vst3/midi_mapping.h"

#include <boost/container/static_vector.hpp>

#include <algorithm>

namespace tavrin::vst3 {
namespace {

// Marks a queue with no points left. It is larger than any frame from `to_frame`, so finished
// queues sort last.
constexpr std::size_t END_OF_TIME = std::numeric_limits<std::size_t>::max();

std::size_t to_frame(std::int32_t sample_offset) {
    // Without the clamp, an offset of -1 would convert to `END_OF_TIME` and its point would be
    // lost. It becomes frame 0 instead.
    return static_cast<std::size_t>(std::max(sample_offset, 0));
}

/// Walks through the points that the host has queued for one parameter.
class Points {
public:
    explicit Points(v3_param_value_queue** queue)
        : queue_(queue), count_(v3_cpp_obj(queue)->get_point_count(queue)) {
        // Loads the first point, so `frame` and `value` can be read at once. An empty queue is
        // done from the start.
        seek(0);
    }

    bool done() const { return frame_ == END_OF_TIME; }
    std::size_t frame() const { return frame_; }
    double value() const { return value_; }

    void next() { seek(index_ + 1); }
    // An empty queue seeks to -1, which the range check in `seek` turns into done.
    void skip_to_last() { seek(count_ - 1); }

private:
    void seek(std::int32_t index) {
        std::int32_t offset = 0;
        // A point that the host fails to deliver ends the queue just as running past the count
        // does.
        const bool found = index >= 0 && index < count_ &&
                           v3_cpp_obj(queue_)->get_point(queue_, index, &offset, &value_) == V3_OK;
        index_ = index;
        frame_ = found ? to_frame(offset) : END_OF_TIME;
    }

    v3_param_value_queue** queue_;
    std::int32_t count_;
    std::int32_t index_ = 0;
    std::size_t frame_ = 0;
    double value_ = 0;
};

struct ControlQueue {
    Control control;
    Points points;
};
using ControlQueues = boost::container::static_vector<ControlQueue, PROXY_COUNT>;

/// Gives each row its last value of the block, and returns the queues that are MIDI in disguise.
ControlQueues take_changes(TavrinParams& params, v3_param_changes** changes) {
    // The storage is part of the object, so collecting the queues allocates nothing. Its capacity
    // is one queue for each proxy, and the size check below drops further ones if a host repeats
    // an id.
    ControlQueues controls;
    const std::int32_t count = changes ? v3_cpp_obj(changes)->get_param_count(changes) : 0;
    for (std::int32_t index = 0; index < count; ++index) {
        v3_param_value_queue** const queue = v3_cpp_obj(changes)->get_param_data(changes, index);
        if (!queue) continue;
        const HostId id = v3_cpp_obj(queue)->get_param_id(queue);
        Points points(queue);
        if (const std::optional<ParamId> row = row_of(id)) {
            points.skip_to_last();
            if (!points.done()) params.set_normalized(*row, points.value());
        } else if (const auto proxy = Proxy::find(id); proxy && controls.size() < PROXY_COUNT) {
            controls.push_back({proxy->control(), points});
        }
    }
    return controls;
}

/// Merges the queues in time order, up to and including a frame.
void play_controls_until(std::size_t frame, ControlQueues& queues, AudioBlock& block) {
    while (!queues.empty()) {
        // Among queues on the same frame the first is taken, so ties play in the order the host
        // listed them. Only the current point of each queue is compared, so points within a queue
        // keep the host's order.
        auto& [control, points] = *std::ranges::min_element(
            queues, {}, [](const ControlQueue& queue) { return queue.points.frame(); });
        // If the earliest queue is done, they all are. The frame test alone would not stop the
        // final pass, where `frame` is itself `END_OF_TIME`. With points at 10 and 30 in one
        // queue, 20 in another and a limit of 20, this plays 10 and 20 and leaves 30.
        if (points.done() || points.frame() > frame) return;
        block.play(points.frame(), translate_control(control, points.value()));
        points.next();
    }
}

std::optional<Event> translate(const v3_event& event) {
    if (event.type == V3_EVENT_NOTE_ON)
        return translate_note_on(event.note_on.pitch, static_cast<double>(event.note_on.velocity));
    if (event.type == V3_EVENT_NOTE_OFF) return translate_note_off(event.note_off.pitch);
    return std::nullopt;
}

std::span<float* const> output_channels(const v3_process_data& data) {
    if (data.num_output_buses <= 0 || !data.outputs) return {};
    v3_audio_bus_buffers& bus = data.outputs[0];
    // Tells the host that no channel may be taken for silent.
    bus.channel_silence_bitset = 0;
    // With no channels the span is empty, but the block is still made and the events still go
    // through it.
    if (!bus.channel_buffers_32 || bus.num_channels < 0) return {};
    return {bus.channel_buffers_32, static_cast<std::size_t>(bus.num_channels)};
}

double tempo_of(const v3_process_context* context) {
    // A tempo counts only if the host flags it as valid, and 0 stands for none.
    return context && (context->state & V3_PROCESS_CTX_TEMPO_VALID) ? context->bpm : 0;
}

} // namespace

void process(TavrinPlugin& plugin, const v3_process_data& data) {
    ControlQueues controls = take_changes(plugin.params(), data.input_params);

    AudioBlock block(plugin, output_channels(data), data.nframes);
    block.set_tempo(0, tempo_of(data.ctx));

    // Which of a control and a note on one frame came first is lost in VST3. The control goes
    // first, so that "all notes off" at a loop point spares the first note of the loop.
    v3_event_list** const events = data.input_events;
    const auto count =
        events ? static_cast<std::int32_t>(v3_cpp_obj(events)->get_event_count(events)) : 0;
    for (std::int32_t index = 0; index < count; ++index) {
        v3_event event{};
        // One event that cannot be read is skipped, and the later ones still play.
        if (v3_cpp_obj(events)->get_event(events, index, &event) != V3_OK) continue;
        play_controls_until(to_frame(event.sample_offset), controls, block);
        block.play(to_frame(event.sample_offset), translate(event));
    }
    // Plays the controls after the last event, or all of them in a block without events.
    play_controls_until(END_OF_TIME, controls, block);
}

} // namespace tavrin::vst3
