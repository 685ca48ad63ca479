/*
 * Renders one voice a chunk at a time and adds it to the caller's buffer. Each chunk first settles
 * which oscillators must run, then computes phase paths in ascending order for hard sync, then
 * renders waves in descending order for FM. Paths and outputs last for one chunk; the oscillators,
 * their last mono samples and the random generator carry over to the next.
 */
#include "dsp/synth/voice_sources.h"

namespace tavrin {
namespace {

constexpr float NOISE_GAIN = 0.7F;

/// An oscillator runs if it is heard, or if another needs it. Otherwise its phases stand still.
std::array<bool, OSC_COUNT> running_oscs(const Patch& patch, const SourceControls& controls,
                                         std::size_t lane) {
    const auto heard = [&](std::size_t k) { return controls.oscs[k].level[lane] > MIN_LEVEL; };
    const auto modulated = [&](std::size_t k) { return controls.oscs[k].fm_depth[lane] > 0; };
    const bool ring = controls.ring[lane] > MIN_LEVEL;
    // A silent oscillator still runs as a sync master, ring input or modulator. With level 0 on
    // oscillator 1 but a positive fm_depth on oscillator 0, `modulated(0)` keeps oscillator 1
    // going.
    return {heard(0) || ring || patch.oscs[1].synced || patch.oscs[2].synced,
            heard(1) || ring || modulated(0), heard(2) || modulated(1)};
}

OscShape osc_shape(const OscPatch& patch, const OscControls& controls, std::size_t lane) {
    return {.wave = patch.wave,
            .pw = controls.pw[lane],
            .table = patch.table,
            .table_pos = controls.table_pos[lane],
            .warp = patch.warp,
            .warp_amount = controls.warp_amount[lane]};
}

/// The modulator is heard one sample late; `previous` is its output just before the chunk.
ChunkBuffer phase_modulation(const ChunkBuffer& modulator, float previous, float depth) {
    ChunkBuffer offset;
    // With `previous` 0.5 and depth 2, offset[0] is 1 and offset[1] is twice modulator[0]. Without
    // `previous` the modulation would jump at each chunk border.
    offset[0] = previous * depth;
    for (std::size_t i = 1; i < CHUNK_FRAMES; ++i) offset[i] = modulator[i - 1] * depth;
    return offset;
}

void add_scaled(const ChunkBuffer& samples, float gain, ChunkBuffer& out) {
    // There is no scalar tail, so CHUNK_FRAMES must be a multiple of LANES. The whole buffer is
    // mixed, even if the chunk uses fewer frames.
    for (std::size_t i = 0; i < CHUNK_FRAMES; i += LANES)
        (Floats::load(&out[i]) + Floats::load(&samples[i]) * gain).store(&out[i]);
}

void add_centred(const ChunkBuffer& samples, float gain, Chunk& out) {
    add_scaled(samples, CENTRE_GAIN * gain, out.left);
    add_scaled(samples, CENTRE_GAIN * gain, out.right);
}

void add_ring(const OscOut& first, const OscOut& second, float level, Chunk& out) {
    ChunkBuffer product;
    // The inputs are taken before their levels, so the ring sounds even with both oscillators
    // turned down.
    for (std::size_t i = 0; i < CHUNK_FRAMES; ++i) product[i] = first.mono[i] * second.mono[i];
    add_centred(product, level, out);
}

} // namespace

void VoiceSources::reset(const ParamValues& p) {
    for (std::size_t k = 0; k < OSC_COUNT; ++k)
        oscs_[k].reset(noise_rng_, p.index(OSC_ROWS[k].uni) >= 2);
    // Otherwise the first FM sample of the new note would come from the end of the old one.
    fm_prev_ = {};
}

void VoiceSources::render(const ChunkContext& context, const SourceControls& controls,
                          std::size_t lane, Chunk& out) {
    const auto& patches = context.patch.oscs;
    const std::array runs = running_oscs(context.patch, controls, lane);

    // Hard sync runs upwards: oscillator 1 restarts the others, even those that stand still.
    std::array<UnisonOsc::Path, OSC_COUNT> paths;
    for (std::size_t k = 0; k < OSC_COUNT; ++k) {
        // A synced oscillator that is not running still gets a path, so that its phase follows the
        // restarts.
        if (!runs[k] && !patches[k].synced) continue;
        const OscControls& osc = controls.oscs[k];
        // paths[0] is ready for oscillators 1 and 2, since running_oscs keeps oscillator 0 running
        // when either is synced.
        const FrameFlags restarts =
            patches[k].synced ? oscs_[0].wraps(patches[0].unison, paths[0]) : 0;
        oscs_[k].tune(patches[k].unison, runs[k] ? osc.frequency[lane] : 0, osc.detune[lane],
                      context.sample_rate);
        oscs_[k].advance(patches[k].unison, context.frames, restarts, paths[k]);
    }

    // FM runs downwards: each oscillator shifts the phase of the one before it.
    std::array<OscOut, OSC_COUNT> outs;
    // The test comes before the decrement, so the unsigned index visits 2, 1, 0 and stops without
    // wrapping.
    for (std::size_t k = OSC_COUNT; k-- > 0;) {
        if (!runs[k]) continue;
        const OscControls& osc = controls.oscs[k];
        const float depth = osc.fm_depth[lane];
        ChunkBuffer offset;
        // For oscillators 0 and 1 a positive depth also made the modulator run, so its output is
        // already there. At depth 0 `offset` stays uninitialised, and the oscillator gets a null
        // pointer instead.
        if (depth > 0) offset = phase_modulation(outs[k + 1].mono, fm_prev_[k + 1], depth);
        oscs_[k].render(patches[k].unison, osc_shape(patches[k], osc, lane), paths[k],
                        depth > 0 ? &offset : nullptr, outs[k]);
        add_scaled(outs[k].left, osc.level[lane], out.left);
        add_scaled(outs[k].right, osc.level[lane], out.right);
    }
    // Takes the last frame in use, not the last of the buffer, so a chunk needs at least one
    // frame. An oscillator that stood still leaves 0, not an old sample.
    for (std::size_t k = 0; k < OSC_COUNT; ++k)
        fm_prev_[k] = runs[k] ? outs[k].mono[context.frames - 1] : 0;

    // The same threshold in running_oscs made both inputs run, so their outputs are filled.
    if (const float ring = controls.ring[lane]; ring > MIN_LEVEL)
        add_ring(outs[0], outs[1], ring, out);
    if (const float noise = controls.noise[lane]; noise > MIN_LEVEL) add_noise(noise, out);
}

void VoiceSources::add_noise(float level, Chunk& out) {
    // Zeroed because add_centred mixes the full buffer, while only `out.frames` samples are drawn.
    ChunkBuffer white{};
    for (std::size_t i = 0; i < out.frames; ++i) white[i] = noise_rng_.bipolar();
    add_centred(white, level * NOISE_GAIN, out);
}

} // namespace tavrin
