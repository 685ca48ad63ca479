#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace tavrin::window::x11 {

/// Puts the X server's time stamps on the window's own clock. The server counts milliseconds from
/// a start of its own, and wraps at 2^32 after some 49 days; the window counts seconds since it
/// opened. An event is read some time after it happened, so the least difference between the two
/// clocks seen so far is the best guess at the true one.
class EventClock {
public:
    /// `now` is the window's time while the event is read, which it cannot have happened after.
    /// The times given never go backwards.
    double window_time(std::uint32_t server_time, double now);

private:
    std::optional<std::uint32_t> last_server_time_;
    std::int64_t server_milliseconds_ = 0; ///< Since the first event, without wrapping.
    double offset_ = std::numeric_limits<double>::infinity();
    double latest_ = -std::numeric_limits<double>::infinity();
};

} // namespace tavrin::window::x11
