/*
 * Drives an EffectChain without the synth around it. The rig owns the settings, the tempo and the
 * chain, cuts a sound into chunks and puts the processed chunks back together. It also generates
 * the test signals and measures the gain of a tone. The chain's state carries over between calls,
 * so the order of calls matters.
 */
#pragma once

#include "dsp/fx/effect_chain.h"
#include "support/engine_rig.h"

#include <cmath>
#include <numbers>

namespace tavrin::test {

/// The effect chain on its own: at unity gain, faded in, and with only what `settings` switch on.
/// Like `EngineRig`, it reports a sample that is not finite on its way through the effects.
class EffectsRig {
public:
    explicit EffectsRig(const std::vector<Setting>& settings = {}, double sample_rate = 48000)
        : rate(sample_rate), chain(static_cast<float>(sample_rate)) {
        set({{param::reverb_on, false}, {param::volume, 0}});
        // The fade needs audio to advance, and 8000 silent frames leave 0.998^8000, about 1e-7, of
        // it. The caller's settings come after, so their effects meet the test's first sample
        // fresh.
        process(std::vector<float>(8000));
        set(settings);
    }

    // Later entries win over earlier ones, and the chain sees the change with the next chunk.
    void set(const std::vector<Setting>& settings) {
        for (const Setting& setting : settings) p[setting.row] = setting.value;
    }

    // The left side gives the length, so the right must be at least as long. The chunk size has to
    // lie between 1 and CHUNK_FRAMES: 0 would never advance, and more would overrun the chunk.
    Stereo process(Stereo sound) {
        for (std::size_t at = 0; at < sound.left.size(); at += chunk_frames) {
            Chunk chunk{.frames = std::min(chunk_frames, sound.left.size() - at)};
            std::copy_n(&sound.left[at], chunk.frames, chunk.left.begin());
            std::copy_n(&sound.right[at], chunk.frames, chunk.right.begin());
            chain.process(chunk, p, tempo);
            non_finite.check(chain.non_finite_chunks());
            std::copy_n(chunk.left.begin(), chunk.frames, &sound.left[at]);
            std::copy_n(chunk.right.begin(), chunk.frames, &sound.right[at]);
        }
        return sound;
    }

    Stereo process(const std::vector<float>& mono) { return process(Stereo{mono, mono}); }

    std::vector<float> steady(double level, double seconds) const {
        return std::vector(static_cast<std::size_t>(seconds * rate), static_cast<float>(level));
    }

    std::vector<float> click(double level, double seconds) const {
        std::vector<float> samples = steady(0, seconds);
        // There has to be room for at least one sample.
        samples[0] = static_cast<float>(level);
        return samples;
    }

    // The phase starts at 0 in each call, so two sines in a row do not join smoothly.
    std::vector<float> sine(double frequency, double amplitude, double seconds) const {
        std::vector<float> samples = steady(0, seconds);
        const double step = 2 * std::numbers::pi * frequency / rate;
        for (double frame = 0; float& sample : samples)
            sample = static_cast<float>(amplitude * std::sin(step * frame++));
        return samples;
    }

    /// What becomes of a quiet sine once the effects have settled.
    double gain_db_at(double frequency) {
        const Stereo out = process(sine(frequency, 0.001, 0.5));
        return to_db(amplitude_at(between(out.left, 0.25, 0.5, rate), frequency, rate) / 0.001);
    }

    double rate;
    float tempo = 120;
    std::size_t chunk_frames = CHUNK_FRAMES;
    ParamValues p = ParamValues::defaults();
    EffectChain chain;
    NonFiniteWatch non_finite;
};

} // namespace tavrin::test
