#pragma once

#include "params/values.h"

namespace tavrin {

/// The settings that every call into the modelled piano takes.
struct PianoParams {
    /// `bend` is in semitones.
    static PianoParams from(const ParamValues& p, float bend) {
        using namespace param;
        return {.hardness = p[pn_hardness],
                .decay = p[pn_decay],
                .bright = p[pn_bright],
                .detune = p[pn_detune],
                .stiff = p[pn_stiff],
                .strike = p[pn_strike],
                .body = p[pn_body],
                .width = p[pn_width],
                .vel_curve = p[pn_vel_curve],
                .release = p[pn_release],
                .noise = p[pn_noise],
                .bend = bend};
    }

    float hardness, decay, bright, detune, stiff, strike, body, width, vel_curve, release, noise;
    float bend;
};

/// The power that a note's velocity is raised to.
constexpr float piano_velocity_exponent(float vel_curve) {
    return 0.6F + 1.4F * vel_curve;
}

} // namespace tavrin
