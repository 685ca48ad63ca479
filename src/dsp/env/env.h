#pragma once

#include "dsp/core/simd.h"
#include "params/sections.h"
#include "params/values.h"
#include "shared/env_stage.h"

#include <span>

namespace tavrin {

/// Each moving stage is the recurrence level = level * mul + add: an exponential that aims a
/// little past its goal, so that it gets there in the set time instead of never.
struct EnvCoefs {
    static EnvCoefs from_params(const ParamValues& p, const EnvRows& rows, float sample_rate);

    float attack_mul = 0, attack_add = 0;
    float decay_mul = 0, decay_add = 0;
    float release_mul = 0, release_add = 0;
    float sustain = 0;
};

/// The ADSR envelopes of eight voices.
class Env {
public:
    /// Rises from wherever the level is, so that a restarted note does not click.
    void attack(std::size_t lane) { set_stage(lane, EnvStage::Attack); }

    void release(std::size_t lane) {
        if (stage(lane) != EnvStage::Idle) set_stage(lane, EnvStage::Release);
    }

    void clear(std::size_t lane) {
        set_stage(lane, EnvStage::Idle);
        level_.set(lane, 0);
    }

    /// Takes one step for each element, and writes the level after it there.
    void render(const EnvCoefs& coefs, std::span<Floats> levels);

    Floats level() const { return level_; }
    EnvStage stage(std::size_t lane) const { return static_cast<EnvStage>(stage_[lane]); }
    Mask in_stage(EnvStage stage) const { return stage_ == static_cast<int>(stage); }

private:
    /// How each lane moves in its present stage, and the levels at which that stage ends.
    struct Course {
        Floats mul, add, low, high;
    };

    Course course(const EnvCoefs& coefs) const;
    void enter_next_stage(Mask lanes);
    void set_stage(std::size_t lane, EnvStage stage) { stage_.set(lane, static_cast<int>(stage)); }

    Floats level_{};
    Ints stage_{};
};

} // namespace tavrin
