#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>

namespace tavrin {

/// Decides which of the host's timer ticks run a frame of an editor that is showing, one of these
/// for each.
///
/// Without a graphics card a frame can take longer than the timer's period. The timer is then
/// always due, and a host that runs timers first never gets to draw its own windows. So the
/// editors that are showing keep to half of the host's GUI thread.
///
/// Most frames show only what moves by itself: meters, traces, the LFOs' playheads. Those are
/// smooth at 30 to 40 frames a second, and every frame costs as much to draw as to build, so they
/// come no more often than that. A frame with input waiting runs at once, so that the pointer and
/// the keys are followed at the timer's full rate.
///
/// On the host's main thread, as part of the editor.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// A frame that waited for a file dialog must not be followed by as long a pause.
    static constexpr Clock::duration LONGEST_REST = std::chrono::milliseconds(250);

    /// Between the starts of two frames that no input asked for. A 60 Hz timer then runs every
    /// other tick, with room for its ticks to come late.
    static constexpr Clock::duration ANIMATION_PERIOD = std::chrono::milliseconds(25);

    FramePacer() { ++editors_; }
    ~FramePacer() { --editors_; }
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    bool is_due(Clock::time_point now, bool input_waiting) const {
        return now >= next_frame_ && (input_waiting || now >= next_animation_);
    }

    void frame_ran(Clock::time_point start, Clock::time_point end) {
        next_frame_ = end + std::min((end - start) * (2 * editors_ - 1), LONGEST_REST);
        next_animation_ = start + ANIMATION_PERIOD;
    }

private:
    static inline std::atomic<int> editors_ = 0;
    Clock::time_point next_frame_;
    Clock::time_point next_animation_;
};

} // namespace tavrin
