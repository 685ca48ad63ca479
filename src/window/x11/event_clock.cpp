#include "window/x11/event_clock.h"

#include <algorithm>

namespace tavrin::window::x11 {
namespace {

constexpr double SECONDS_PER_MILLISECOND = 1e-3;

/// A stamp is the millisecond that the event came in.
constexpr double STAMP_RESOLUTION = SECONDS_PER_MILLISECOND;

/// Seconds that the two clocks may drift apart in a second. Above what separates two computers'
/// clocks (their crystals are good to 0.1 ‰, and time synchronisation slews them by at most
/// 0.5 ‰), so that a bound found long ago is loosened enough to hold; and small enough that an
/// event is placed no more than a millisecond later for each second since the closest reading.
constexpr double MAX_DRIFT = 1e-3;

} // namespace

double EventClock::window_time(std::uint32_t server_time, double read_at) {
    // The difference as a signed number is right across a wrap, and for an event that the server
    // stamped a little out of order.
    if (last_server_time_)
        server_milliseconds_ += static_cast<std::int32_t>(server_time - *last_server_time_);
    last_server_time_ = server_time;
    const double stamp = static_cast<double>(server_milliseconds_) * SECONDS_PER_MILLISECOND;

    offset_ = std::min(offset_ + MAX_DRIFT * (read_at - last_read_), read_at - stamp);
    last_read_ = read_at;
    latest_ = std::max(latest_, std::min(read_at, stamp + STAMP_RESOLUTION + offset_));
    return latest_;
}

} // namespace tavrin::window::x11
