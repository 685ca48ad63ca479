/*
 * Sends a chunk through the enabled effects in the order of the slots, then through the master
 * stage. Samples are tested for being finite on both sides of the effects, and the meter readings
 * are stored at the end for the getters to return.
 */
#include "dsp/fx/effect_chain.h"

#include "dsp/core/simd.h"
#include "params/sections.h"

#include <cassert>
#include <tuple>

namespace tavrin {
namespace {

/// By the same test as the master stage's, so that what is counted is what it silences. A few
/// vector operations for each eight frames: too little for the benchmark to tell, even with
/// nothing playing.
bool all_finite(const Chunk& chunk) {
    const auto finite_at = [&](std::size_t at) {
        return is_finite(Floats::load(&chunk.left[at])) & is_finite(Floats::load(&chunk.right[at]));
    };
    // The whole buffers are tested in full vectors, whatever `chunk.frames` says, so values beyond
    // that count too.
    Mask finite = finite_at(0);
    for (std::size_t at = LANES; at < CHUNK_FRAMES; at += LANES) finite = finite & finite_at(at);
    return !(~finite).any();
}

} // namespace

EffectChain::EffectChain(float sample_rate)
    : drive_(sample_rate), chorus_(sample_rate), phaser_(sample_rate), flanger_(sample_rate),
      delay_(sample_rate), reverb_(sample_rate), eq_(sample_rate), comp_(sample_rate),
      ott_(sample_rate) {}

void EffectChain::process(Chunk& chunk, const ParamValues& p, float tempo) {
    const auto slots_changed = [&](auto... rows) { return slots_.changed(p[rows]...); };
    // The order is worked out again only when a slot has changed; otherwise the stored one is
    // used.
    if (std::apply(slots_changed, FX_SLOT_ROWS)) order_ = fx_order(p);
    const bool sound_was_finite = all_finite(chunk);
    for (const FxKind kind : order_)
        if (p.is_on(FX_ON_ROWS[static_cast<std::size_t>(kind)])) apply(kind, chunk, p, tempo);
    // This has to come before the master stage, which would hide the bad samples.
    const bool effects_were_finite = all_finite(chunk);
    assert(effects_were_finite);
    // A chunk that fails both tests still counts once.
    if (!sound_was_finite || !effects_were_finite) ++non_finite_chunks_;
    master_.process(chunk, p);

    // An effect that is off is not processed and would go on showing its last reading, hence the
    // 0.
    comp_gain_db_ = p.is_on(param::comp_on) ? comp_.gain_db() : 0;
    ott_gain_db_ = p.is_on(param::ott_on) ? ott_.band_gain() : decltype(ott_gain_db_){};
}

// The slots and their order stay, as they follow from the parameters and not from the sound.
void EffectChain::reset() {
    drive_.reset();
    chorus_.reset();
    phaser_.reset();
    flanger_.reset();
    crusher_.reset();
    delay_.reset();
    reverb_.reset();
    eq_.reset();
    comp_.reset();
    ott_.reset();
    master_.reset();
}

void EffectChain::apply(FxKind kind, Chunk& chunk, const ParamValues& p, float tempo) {
    // In a debug build this stops at the first enabled effect after the one that produced a bad
    // sample, or at the first of all if it came in with the input.
    assert(all_finite(chunk));
    switch (kind) {
    case FxKind::Drive: return drive_.process(chunk, p);
    case FxKind::Chorus: return chorus_.process(chunk, p);
    case FxKind::Phaser: return phaser_.process(chunk, p);
    case FxKind::Flanger: return flanger_.process(chunk, p);
    case FxKind::Crusher: return crusher_.process(chunk, p);
    case FxKind::Delay: return delay_.process(chunk, p, tempo);
    case FxKind::Reverb: return reverb_.process(chunk, p);
    case FxKind::Eq: return eq_.process(chunk, p);
    case FxKind::Comp: return comp_.process(chunk, p);
    case FxKind::Ott: return ott_.process(chunk, p);
    }
}

} // namespace tavrin
