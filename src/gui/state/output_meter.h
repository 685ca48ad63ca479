#pragma once

#include <cmath>

namespace tavrin::gui {

/// The ballistics of one channel of the output meter. Levels are linear.
struct OutputMeter {
    void advance(float peak, float dt) {
        constexpr float FALL_RATE = 8;
        constexpr float HOLD_SECONDS = 1.5F;
        level = std::fmax(level * std::exp(-FALL_RATE * dt), peak);
        peak_age += dt;
        if (peak_age > HOLD_SECONDS || peak >= peak_hold) {
            peak_hold = level;
            peak_age = 0;
        }
    }

    float level = 0;
    float peak_hold = 0;
    float peak_age = 0;
};

} // namespace tavrin::gui
