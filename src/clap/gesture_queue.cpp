/*
 * Turns the rows that the editor has changed into CLAP events: gesture begin, value, gesture end.
 * Adding a row only raises flags; sending lowers them and writes the events, and whatever the host
 * refuses stays marked for the next call.
 */
#include "clap/gesture_queue.h"

#include "clap/value_scale.h"
#include "plugin/tavrin_params.h"

namespace tavrin::clap {
namespace {

template <class ClapEvent>
bool push(const clap_output_events& out, std::uint16_t type, ClapEvent event) {
    // Filled in here, where the concrete type is known, so that the size is that of the whole
    // event.
    event.header = {.size = sizeof event,
                    .space_id = CLAP_CORE_EVENT_SPACE_ID,
                    .type = type,
                    .flags = CLAP_EVENT_IS_LIVE};
    return out.try_push(&out, &event.header);
}

} // namespace

void GestureQueue::add(ParamId row) {
    // The row goes first. In the other order, a send between the two lines could clear the general
    // flag, miss the row and leave it stranded.
    waiting_[row] = true;
    any_waiting_ = true;
}

void GestureQueue::send(const TavrinParams& params, const clap_output_events& out) {
    // Cleared before the scan, so a row added meanwhile raises it again for the next call.
    if (!any_waiting_.exchange(false)) return;
    for (const ParamInfo& info : PARAMS) {
        // The flag is lowered before the value is read, so a later change marks the row again. On
        // a refusal, add also raises the general flag for the rows not yet reached.
        if (waiting_[info.row].exchange(false) && !send_row(info.row, params.plain(info.row), out))
            return add(info.row);
    }
}

bool GestureQueue::send_row(ParamId row, float plain, const clap_output_events& out) {
    const clap_event_param_gesture gesture{.param_id = host_id(row)};
    const clap_event_param_value change{.param_id = host_id(row),
                                        .note_id = -1,
                                        .port_index = -1,
                                        .channel = -1,
                                        .key = -1,
                                        .value = to_clap_value(row, plain)};

    // If the host takes the begin and the value but not the end, the next call sends a value and
    // an end, without a second begin.
    if (!begun_[row] && !push(out, CLAP_EVENT_PARAM_GESTURE_BEGIN, gesture)) return false;
    const bool ended = push(out, CLAP_EVENT_PARAM_VALUE, change) &&
                       push(out, CLAP_EVENT_PARAM_GESTURE_END, gesture);
    begun_[row] = !ended;
    return ended;
}

} // namespace tavrin::clap
