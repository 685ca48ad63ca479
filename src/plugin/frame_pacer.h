#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>

namespace tavrin {

/// Keeps the editors that are showing, each with one of these, to half of the host's GUI thread.
///
/// Without a graphics card a frame can take longer than the timer's period. The timer is then
/// always due, and a host that runs timers first never gets to draw its own windows.
///
/// On the host's main thread, as part of the editor.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// A frame that waited for a file dialog must not be followed by as long a pause.
    static constexpr Clock::duration LONGEST_REST = std::chrono::milliseconds(250);

    FramePacer() { ++editors_; }
    ~FramePacer() { --editors_; }
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    bool is_due(Clock::time_point now) const { return now >= next_frame_; }

    void frame_ran(Clock::time_point start, Clock::time_point end) {
        next_frame_ = end + std::min((end - start) * (2 * editors_ - 1), LONGEST_REST);
    }

private:
    static inline std::atomic<int> editors_ = 0;
    Clock::time_point next_frame_;
};

} // namespace tavrin
