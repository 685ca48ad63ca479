#include "plugin/frame_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavrin {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

/// The share of a minute that editors take on a 16 ms timer, and how many frames the last draws.
std::pair<double, int> simulate(std::size_t editors, Clock::duration frame_time) {
    std::vector<FramePacer> pacers(editors);
    Clock::duration busy{};
    int frames = 0;
    for (Clock::time_point now; now.time_since_epoch() < 60s;) {
        const Clock::time_point tick = now;
        for (FramePacer& pacer : pacers) {
            if (!pacer.is_due(now)) continue;
            pacer.frame_ran(now, now + frame_time);
            now += frame_time;
            busy += frame_time;
            frames += &pacer == &pacers.back();
        }
        now = std::max(now, tick + 16ms);
    }
    return {busy / 60.0s, frames};
}

TEST(FramePacer, QuickFramesKeepTheFullRateAndSlowOnesLeaveTheHostHalfItsThread) {
    EXPECT_EQ(simulate(3, 2ms).second, 60s / 16ms);
    for (const std::size_t editors : {1, 2, 3}) {
        const auto [share, frames] = simulate(editors, 40ms);
        EXPECT_NEAR(share, 0.46, 0.045) << editors;
        EXPECT_GT(frames, 200) << editors;
    }
}

TEST(FramePacer, TheEditorComesBackSoonAfterAFileDialog) {
    FramePacer pacer;
    const Clock::time_point opened;
    pacer.frame_ran(opened, opened + 30s);
    EXPECT_TRUE(pacer.is_due(opened + 30s + 250ms));
}

} // namespace
} // namespace tavrin
