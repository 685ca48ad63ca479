#pragma once

#include "params/ids.h"

#include <clap/events.h>

#include <array>
#include <atomic>

namespace tavrin {
class TavrinParams;
}

namespace tavrin::clap {

/// Holds the editor's gestures until the host comes for them. It notes only which rows have
/// changed, so it cannot fill up however long the host stays away.
class GestureQueue {
public:
    /// Any thread.
    void add(ParamId row);

    /// From process or flush. What the host has no room for is sent by the next call.
    void send(const TavrinParams& params, const clap_output_events& out);

private:
    bool send_row(ParamId row, float plain, const clap_output_events& out);

    std::array<std::atomic<bool>, PARAM_COUNT> waiting_{};
    std::atomic<bool> any_waiting_ = false;
    std::array<bool, PARAM_COUNT> begun_{}; ///< The host has had the begin but not the end.
};

} // namespace tavrin::clap
