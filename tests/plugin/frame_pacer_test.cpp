/*
 * Runs pacers against a simulated clock, so a minute of 16 ms timer ticks needs no real waiting
 * and gives the same result each time. The simulation asks each pacer whether a frame is due,
 * reports the frame it ran, and moves the one time they share on by the frame's length. Editors on
 * the same thread therefore delay one another.
 */
#include "plugin/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavrin {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

constexpr int TICKS_A_MINUTE = 60s / 16ms;

/// The share of a minute that editors take on a 16 ms timer, and how many frames the last draws.
std::pair<double, int> simulate(std::size_t editors, Clock::duration frame_time,
                                bool input_waiting = true) {
    std::vector<FramePacer> pacers(editors);
    Clock::duration busy{};
    int frames = 0;
    for (Clock::time_point now; now.time_since_epoch() < 60s;) {
        const Clock::time_point tick = now;
        for (FramePacer& pacer : pacers) {
            if (!pacer.is_due(now, input_waiting)) continue;
            pacer.frame_ran(now, now + frame_time);
            now += frame_time;
            busy += frame_time;
            // Adds 1 for the last editor alone, which is asked after the others have used up time.
            frames += &pacer == &pacers.back();
        }
        // A tick that overran is followed at once by the next: three 40 ms frames end at 120 ms,
        // and the next tick starts there, not at 16 ms.
        now = std::max(now, tick + 16ms);
    }
    return {busy / 60.0s, frames};
}

TEST(FramePacer, QuickFramesKeepTheFullRateAndSlowOnesLeaveTheHostHalfItsThread) {
    EXPECT_EQ(simulate(3, 2ms).second, TICKS_A_MINUTE);
    for (const std::size_t editors : {1, 2, 3}) {
        const auto [share, frames] = simulate(editors, 40ms);
        EXPECT_NEAR(share, 0.46, 0.045) << editors;
        EXPECT_GT(frames, 200) << editors;
    }
}

TEST(FramePacer, WithoutInputEveryOtherTickRuns) {
    for (const std::size_t editors : {1, 3}) {
        EXPECT_EQ(simulate(editors, 2ms, false).second, TICKS_A_MINUTE / 2) << editors;
        EXPECT_EQ(simulate(editors, 2ms, true).second, TICKS_A_MINUTE) << editors;
    }
    // Slow frames rest as long as they need to whether input waits or not.
    EXPECT_EQ(simulate(1, 40ms, false), simulate(1, 40ms, true));
}

TEST(FramePacer, TheEditorComesBackSoonAfterAFileDialog) {
    FramePacer pacer;
    const Clock::time_point opened;
    pacer.frame_ran(opened, opened + 30s);
    EXPECT_TRUE(pacer.is_due(opened + 30s + 250ms, false));
}

} // namespace
} // namespace tavrin
