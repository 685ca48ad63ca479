#pragma once

#include "dsp/fx/chorus.h"
#include "dsp/fx/comp.h"
#include "dsp/fx/crusher.h"
#include "dsp/fx/delay.h"
#include "dsp/fx/drive.h"
#include "dsp/fx/eq.h"
#include "dsp/fx/flanger.h"
#include "dsp/fx/master.h"
#include "dsp/fx/ott.h"
#include "dsp/fx/phaser.h"
#include "dsp/fx/reverb.h"

#include <cstdint>

namespace tavrin {

/// The ten effects in the user's order, then the master stage. An effect that is off is frozen,
/// not cleared: its tail resumes when it is switched on again. Only construction allocates.
class EffectChain {
public:
    explicit EffectChain(float sample_rate);

    /// `tempo` is in beats a minute, and positive.
    void process(Chunk& chunk, const ParamValues& p, float tempo);

    /// Every effect, on or off, as when it was made. The volume does not fade in again, and the
    /// count of chunks that were not finite goes on. Allocates nothing.
    void reset();

    /// For the meters, as of the last chunk; 0 while the effect is off.
    float comp_gain_db() const { return comp_gain_db_; }
    std::array<float, OTT_BAND_COUNT> ott_gain_db() const { return ott_gain_db_; }

    /// The chunks so far in which a sample that is not a finite number came into the chain or out
    /// of its effects. The master stage makes silence of it, so the output would never show one.
    std::uint64_t non_finite_chunks() const { return non_finite_chunks_; }

private:
    void apply(FxKind kind, Chunk& chunk, const ParamValues& p, float tempo);

    Drive drive_;
    Chorus chorus_;
    Phaser phaser_;
    Flanger flanger_;
    Crusher crusher_;
    Delay delay_;
    FdnReverb reverb_;
    Eq3 eq_;
    Comp comp_;
    Ott ott_;
    Master master_;

    Watched<FX_COUNT> slots_;
    std::array<FxKind, FX_COUNT> order_{};
    float comp_gain_db_ = 0;
    std::array<float, OTT_BAND_COUNT> ott_gain_db_{};
    std::uint64_t non_finite_chunks_ = 0;
};

} // namespace tavrin
