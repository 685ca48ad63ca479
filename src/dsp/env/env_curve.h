#pragma once

#include <algorithm>
#include <cmath>

// The course of an envelope's moving stages. Each is an exponential that aims a little past its
// goal, so that it gets there in the set time instead of never. The envelopes step it one sample
// at a time; the editor draws it, and finds the live level on it, in closed form.

namespace tavrin::env_curve {

/// The attack aims at this level and ends at 1.
inline constexpr float ATTACK_AIM = 1.3F;
/// The decay and the release aim this far below their goals.
inline constexpr float UNDERSHOOT = 0.0001F;

/// The share of the way to the aim that is left when a stage arrives: 0.3 / 1.3 for the attack
/// from 0, 0.0001 / 1.0001 for a fall from 1 to 0.
inline constexpr float ATTACK_LEFT = 3.0F / 13;
inline constexpr float FALL_LEFT = UNDERSHOOT / (1 + UNDERSHOOT);

/// How many time constants of its exponential each stage lasts: -ln of the share left.
inline constexpr float ATTACK_TIME_CONSTANTS = 1.466337F;
inline constexpr float FALL_TIME_CONSTANTS = 9.210441F;

/// The level of an attack from 0 after the share `t` of its time.
inline float attack_level(float t) {
    return (1 - std::pow(ATTACK_LEFT, t)) * ATTACK_AIM;
}

/// The level of a decay or a release from `from` to `to` after the share `t` of its time.
inline float fall_level(float from, float to, float t) {
    return to - UNDERSHOOT + (from - to + UNDERSHOOT) * std::pow(FALL_LEFT, t);
}

/// How far a stage has run, 0..1, when `left` of its way remains.
inline float progress(float left, float left_at_end) {
    return std::clamp(std::log(std::max(left, 1e-9F)) / std::log(left_at_end), 0.0F, 1.0F);
}

/// The inverses of the two courses: the share of its time at which a stage reaches `level`.
inline float attack_progress(float level) {
    return progress(1 - level / ATTACK_AIM, ATTACK_LEFT);
}

inline float fall_progress(float from, float to, float level) {
    return progress((level - to + UNDERSHOOT) / (from - to + UNDERSHOOT), FALL_LEFT);
}

} // namespace tavrin::env_curve
