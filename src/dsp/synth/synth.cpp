/*
 * Runs the synthesizer chunk by chunk and reports its state for display. `render` moves the
 * free-running LFOs, then the glide and LFOs of the sounding voices, and lets each `VoiceGroup`
 * add its eight voices to a buffer of lanes, which is summed into the output last. Voice `i` lives
 * in group `i / LANES`, lane `i % LANES`, and this mapping ties `voices_` to `groups_` throughout.
 */
#include "dsp/synth/synth.h"

#include "shared/shared.h"

#include <cmath>

namespace tavrin {
namespace {

/// The glide's time constant, as a part of the time that its knob shows.
constexpr float GLIDE_TIME_CONSTANT = 0.3F;

// `voices` holds one frame of eight voices in each vector. Transposed, each vector holds eight
// successive frames of one voice, so adding the vectors gives eight output frames at once.
void add_all_lanes(const LaneBuffer& voices, ChunkBuffer& out) {
    for (std::size_t first = 0; first < CHUNK_FRAMES; first += LANES) {
        std::array<Floats, LANES> by_voice;
        transpose(&voices[first], by_voice.data());
        Floats total = Floats::load(&out[first]);
        for (const Floats& voice : by_voice) total += voice;
        total.store(&out[first]);
    }
}

} // namespace

Synth::Synth(const ParamValues& p, const tuning::Table& tuning, float sample_rate)
    : p_(p), tuning_(tuning), sample_rate_(sample_rate) {
    for (std::uint32_t i = 0; i < VOICE_COUNT; ++i) voices_.emplace_back(i);
}

void Synth::render(const Patch& patch, const Performance& performance, Chunk& chunk) {
    ChunkContext context{p_, patch, performance, sample_rate_, chunk.frames};
    for (std::size_t k = 0; k < LFO_COUNT; ++k) lfos_[k].advance(context.lfo_step(k));
    // The free-running LFOs have moved by now, so they keep time through silence.
    if (active_voices() == 0) return;

    for (std::size_t k = 0; k < LFO_COUNT; ++k)
        context.global_lfos[k] = patch.lfos[k].value(lfos_[k]);
    // When the voice count is lowered or the mode leaves Poly, voices past the limit are released
    // rather than cut. They still render below until they have faded.
    for (std::size_t i = voice_limit(); i < VOICE_COUNT; ++i)
        if (voices_[i].gate) release(i);
    advance_voices(context);

    LaneChunk mix{};
    for (std::size_t first = 0; first < VOICE_COUNT; first += LANES)
        group_of(first).render(context, VoiceGroup::Voices(&voices_[first], LANES), mix);
    add_all_lanes(mix.left, chunk.left);
    add_all_lanes(mix.right, chunk.right);
}

/// Moves each sounding voice's glide and LFOs on by a chunk.
void Synth::advance_voices(const ChunkContext& context) {
    // With the knob at 0.1 s and 48000 Hz this is 0.3 * 0.1 * 48000 = 1440 frames, and a chunk of
    // 144 frames covers 1 - exp(-0.1), about 9.5 % of the remaining way. Without glide the
    // coefficient is 1, which also avoids dividing by 0.
    const float glide_frames = GLIDE_TIME_CONSTANT * p_[param::glide] * sample_rate_;
    const float glide_coef =
        glides() ? 1 - std::exp(-static_cast<float>(context.frames) / glide_frames) : 1;
    const std::array lfo_steps{context.lfo_step(0), context.lfo_step(1)};

    for (Voice& voice : voices_) {
        if (!voice.active) continue;
        voice.pitch += (voice.target_pitch - voice.pitch) * glide_coef;
        for (std::size_t k = 0; k < LFO_COUNT; ++k) voice.lfos[k].advance(lfo_steps[k]);
    }
}

std::size_t Synth::active_voices() const {
    return std::ranges::count(voices_, true, &Voice::active);
}

std::optional<std::size_t> Synth::newest_voice() const {
    std::optional<std::size_t> newest;
    for (std::size_t i = 0; i < VOICE_COUNT; ++i)
        if (voices_[i].active && (!newest || voices_[i].order > voices_[*newest].order)) newest = i;
    return newest;
}

void Synth::publish(const Patch& patch, Shared& shared) const {
    const std::optional<std::size_t> newest = newest_voice();
    // With no voice sounding, index 0 merely keeps the lookups in range; the stores below then use
    // fallback values.
    const VoiceGroup& group = group_of(newest.value_or(0));
    const std::size_t lane = newest.value_or(0) % LANES;

    shared.cutoff_hz.store(newest ? group.cutoff_hz()[lane] : p_[param::cutoff]);
    for (std::size_t dest = 0; dest < MOD_DEST_COUNT; ++dest)
        shared.mod_amounts[dest].store(newest ? group.mods().values[dest][lane] : 0);
    for (std::size_t k = 0; k < ENV_COUNT; ++k) {
        shared.envelopes[k].stage.store(newest ? group.env(k).stage(lane) : EnvStage::Idle);
        shared.envelopes[k].level.store(newest ? group.env(k).level()[lane] : 0);
    }
    for (std::size_t k = 0; k < LFO_COUNT; ++k) {
        // A retriggered LFO runs separately in each voice, so the newest voice's copy is shown;
        // otherwise the shared one is.
        const LfoState& state =
            newest && patch.lfos[k].retrig ? voices_[*newest].lfos[k] : lfos_[k];
        shared.lfo_phase[k].store(state.phase);
        shared.lfo_value[k].store(patch.lfos[k].value(state));
    }
}

} // namespace tavrin
