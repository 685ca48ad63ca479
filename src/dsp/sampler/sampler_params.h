#pragma once

#include "params/values.h"

namespace tavrin {

/// The power that a velocity is raised to, for a curve of 0..1.
constexpr float sampler_velocity_exponent(float velocity_curve) {
    return velocity_curve + 0.5F;
}

struct SamplerParams {
    static SamplerParams from(const ParamValues& values, float bend) {
        return {values[param::pn_vel_curve], values[param::pn_release], values[param::pn_noise],
                values[param::pn_bright],    values[param::pn_width],   bend};
    }

    float velocity_curve; ///< 0..1.
    float damper;         ///< Seconds.
    float release_level;  ///< Of the release samples, 0..1.
    float tone;           ///< 0..1.
    float width;          ///< 0..1.
    float bend;           ///< Semitones.
};

} // namespace tavrin
