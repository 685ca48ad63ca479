#pragma once

#include "params/values.h"

namespace tavrin {

/// The engine's copy of the parameters. Continuous ones glide to their targets so that a moved
/// knob does not click; stepped ones jump.
class SmoothedParams {
public:
    SmoothedParams(const ParamValues& initial, float sample_rate);

    void set_targets(const ParamValues& targets);

    /// As when it was made from `now`: the first step goes all the way.
    void reset(const ParamValues& now);

    /// Moves on by one chunk and tells whether anything changed. The first step goes all the way.
    bool step();

    const ParamValues& values() const { return values_; }

private:
    ParamValues values_{};
    ParamValues targets_{};
    ParamValues coefs_{}; ///< The part of the remaining way that each row covers in a step.
    bool first_block_;
    bool moving_;
};

} // namespace tavrin
