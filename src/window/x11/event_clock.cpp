#include "window/x11/event_clock.h"

#include <algorithm>

namespace tavrin::window::x11 {
namespace {

constexpr double SECONDS_PER_MILLISECOND = 1e-3;

} // namespace

double EventClock::window_time(std::uint32_t server_time, double now) {
    // The difference as a signed number is right across a wrap, and for an event that the server
    // stamped a little out of order.
    if (last_server_time_)
        server_milliseconds_ += static_cast<std::int32_t>(server_time - *last_server_time_);
    last_server_time_ = server_time;

    const double server_seconds =
        static_cast<double>(server_milliseconds_) * SECONDS_PER_MILLISECOND;
    offset_ = std::min(offset_, now - server_seconds);
    latest_ = std::max(latest_, server_seconds + offset_);
    return latest_;
}

} // namespace tavrin::window::x11
