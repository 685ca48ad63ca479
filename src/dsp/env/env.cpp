/*
 * Runs eight ADSR envelopes side by side, each lane in its own stage. `from_params` turns times
 * into multipliers and offsets, `course` picks those of each lane's stage, and `render` steps them
 * all with the same arithmetic. A stage set between two renders takes effect at the start of the
 * next.
 */
#include "dsp/env/env.h"

#include "dsp/env/env_curve.h"

#include <cmath>
#include <limits>

namespace tavrin {
namespace {

using namespace env_curve;

constexpr float ENDLESS = std::numeric_limits<float>::infinity();

} // namespace

EnvCoefs EnvCoefs::from_params(const ParamValues& p, const EnvRows& rows, float sample_rate) {
    const auto multiplier = [&](float time_constants, ParamId seconds) {
        // Times under one sample count as one. The attack then has mul 3/13 and add 10/13 * 1.3 =
        // 1, so one step takes it from 0 to about 1.
        return std::exp(-time_constants / std::max(p[seconds] * sample_rate, 1.0F));
    };
    EnvCoefs c{.sustain = p[rows.sustain]};
    c.attack_mul = multiplier(ATTACK_TIME_CONSTANTS, rows.attack);
    c.attack_add = (1 - c.attack_mul) * ATTACK_AIM;
    c.decay_mul = multiplier(FALL_TIME_CONSTANTS, rows.decay);
    c.decay_add = (1 - c.decay_mul) * (c.sustain - UNDERSHOOT);
    c.release_mul = multiplier(FALL_TIME_CONSTANTS, rows.release);
    c.release_add = (1 - c.release_mul) * -UNDERSHOOT;
    return c;
}

Env::Course Env::course(const EnvCoefs& c) const {
    const auto by_stage = [&](float attack, float decay, float release, Floats otherwise) {
        return select(in_stage(EnvStage::Attack), attack,
                      select(in_stage(EnvStage::Decay), decay,
                             select(in_stage(EnvStage::Release), release, otherwise)));
    };
    // Sustain and idle have mul 0, so the level is simply `add`: the sustain setting, or 0 when
    // idle.
    const Floats resting_level = only(in_stage(EnvStage::Sustain), c.sustain);
    // Infinite bounds are never reached, so sustain and idle last until a call changes them. A
    // decay that finds itself below a raised sustain level ends at once.
    return {.mul = by_stage(c.attack_mul, c.decay_mul, c.release_mul, 0),
            .add = by_stage(c.attack_add, c.decay_add, c.release_add, resting_level),
            .low = by_stage(-ENDLESS, c.sustain, 0, -ENDLESS),
            .high = select(in_stage(EnvStage::Attack), 1, ENDLESS)};
}

void Env::enter_next_stage(Mask lanes) {
    using enum EnvStage;
    for (std::size_t lane = 0; lane < LANES; ++lane) {
        if (!lanes[lane]) continue;
        const EnvStage ended = stage(lane);
        // Only attack, decay and release can arrive, so the last case is the end of a release.
        set_stage(lane, ended == Attack ? Decay : (ended == Decay ? Sustain : Idle));
    }
}

void Env::render(const EnvCoefs& coefs, std::span<Floats> levels) {
    Course now = course(coefs);
    Floats level = level_;
    for (Floats& out : levels) {
        level = level * now.mul + now.add;
        if (const Mask arrived = (level <= now.low) | (level >= now.high); arrived.any())
            [[unlikely]] {
            // The bounds must still be those of the ended stage. Lanes that have not arrived lie
            // within theirs and stay as they are.
            level = clamp(level, now.low, now.high);
            enter_next_stage(arrived);
            now = course(coefs);
        }
        out = level;
    }
    level_ = level;
}

} // namespace tavrin
