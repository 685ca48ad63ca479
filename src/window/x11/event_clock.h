#pragma once

#include <cstdint>
#include <limits>
#include <optional>

namespace tavrin::window::x11 {

/// Puts the X server's time stamps on the window's own clock. The server counts milliseconds from
/// a start of its own, and wraps at 2^32 after some 49 days; the window counts seconds since it
/// opened. An event is read some time after it happened, so each reading bounds how far the
/// window's clock can be ahead of the server's. Each event is placed at the latest time the
/// readings allow, so that none seems to come before it did.
class EventClock {
public:
    /// `read_at` is the window's time once the event has come from the server, which it cannot
    /// have happened after. The times given never go backwards.
    double window_time(std::uint32_t server_time, double read_at);

private:
    std::optional<std::uint32_t> last_server_time_;
    std::int64_t server_milliseconds_ = 0; ///< Since the first event, without wrapping.
    /// The most that the window's clock can be ahead of the server's.
    double offset_ = std::numeric_limits<double>::infinity();
    double last_read_ = 0;
    double latest_ = -std::numeric_limits<double>::infinity();
};

} // namespace tavrin::window::x11
