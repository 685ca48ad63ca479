/*
 * Plays one region of a bank for one trigger, with its own pitch, gain, envelope and optional
 * low-pass. For each chunk the voice is first read into `signal_`, then filtered there if it has a
 * filter, then mixed, and that order matters because each step works on what the last one left.
 * Mixing also moves the envelope on and decides whether the voice stays active. The voice keeps a
 * pointer to its region, so the bank must outlive its use.
 */
#include "dsp/sampler/sampler_voice.h"

#include "dsp/core/fast_math.h"

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {

/// From 16-bit units, with headroom for a chord.
constexpr float OUTPUT_GAIN = 0.55F / 32768;

/// +60 dB: more than any instrument asks for, and little enough that no sum of voices overflows.
constexpr float MAX_GAIN = 1000;

// A region with a shorter attack than this starts without a ramp.
constexpr float SHORTEST_ATTACK_SECONDS = 0.001F;
// -80 dB.
constexpr float INAUDIBLE = 0.0001F;
constexpr float FILTER_K = 1.4144272F; // a Q of 0.707
constexpr std::size_t VOICES_PER_VECTOR = LANES / Sample::CHANNELS;

// Full tracking follows the square of the velocity, and none ignores it: at 0.5 for both, the
// factor is 0.5 + 0.5 * 0.25 = 0.625. NaN is caught first because `clamp` would let it through,
// and it would then stay in the tone filter's state.
float tracked_gain(const SampleRegion& region, float velocity, float level) {
    const float tracking = (1 - region.amp_veltrack) + region.amp_veltrack * velocity * velocity;
    const float gain = level * tracking * region.volume;
    return std::isnan(gain) ? 0 : std::clamp(gain, -MAX_GAIN, MAX_GAIN);
}

SvfCoefs<float> design_low_pass(float cutoff, float sample_rate) {
    // The tangent runs off to infinity at half the sample rate, so the cutoff must stay below
    // that.
    const float frequency = std::clamp(cutoff / sample_rate, 0.0F, MAX_FILTER_FREQUENCY);
    return SvfCoefs<float>::design(std::tan(PI * frequency), FILTER_K);
}

} // namespace

SamplerVoice::SamplerVoice(const SampleBank& bank, const SampleRegion& region,
                           const Trigger& trigger, float level, float sample_rate)
    : active(true), key(region.release ? Key::Up : Key::Held), trigger_(trigger), region_(&region),
      sample_rate_(sample_rate), recorded_rate_(bank.samples[region.sample].rate),
      gain_(tracked_gain(region, trigger.velocity, level) * bank.gain * OUTPUT_GAIN),
      playhead_(bank.samples[region.sample], region) {
    if (region.filter_on) filter_coefs_ = design_low_pass(region.cutoff, sample_rate);
    if (region.ampeg_attack > SHORTEST_ATTACK_SECONDS) {
        attack_step_ = 1 / (region.ampeg_attack * sample_rate);
        env_ = 0;
    }
    // A decay of 1 throughout holds the level until `release` fills in a falling curve.
    decay_.fill(1);
    set_pitch(0);
}

// `decay_[i]` becomes the coefficient to the power i, built up from the 1 in `decay_[0]`. Ending
// the attack here lets the sound fall from whatever level it had reached, and a second call only
// changes the rate from there on.
void SamplerVoice::release(float time_constant) {
    releasing_ = true;
    attack_step_ = 0;
    const float release_coef = std::exp(-1 / (time_constant * sample_rate_));
    for (std::size_t i = 1; i < decay_.size(); ++i) decay_[i] = decay_[i - 1] * release_coef;
}

void SamplerVoice::set_pitch(float bend) {
    // In double precision, where no product of numbers from a file overflows.
    const double keys =
        static_cast<float>(trigger_.note) + trigger_.tune + bend - region_->pitch_keycenter;
    const double semitones = keys * double{region_->pitch_keytrack} + double{region_->tune} / 100;
    // A key two semitones above the region's centre, with a keytrack of 1 and no tuning or bend,
    // playing a 44100 Hz sample at 48000 Hz, steps 0.91875 * 1.1225, or about 1.031 frames.
    playhead_.set_step(double{recorded_rate_} / double{sample_rate_} * std::exp2(semitones / 12));
    bend_ = bend;
}

void SamplerVoice::read(std::size_t frames, float bend) {
    if (bend != bend_) set_pitch(bend);
    playhead_.read(frames, signal_);
}

// A filter needs each frame before the next, so here the lanes are the channels of four voices.
void SamplerVoice::filter_voices(std::span<SamplerVoice* const> voices, std::size_t frames) {
    // With five voices, the second group starts at voice 4 and has it in every pair of lanes.
    for (std::size_t first = 0; first < voices.size(); first += VOICES_PER_VECTOR) {
        // Spare lanes repeat the last voice, and come to the same result.
        const auto voice = [&](std::size_t lane) {
            return voices[std::min(first + lane / Sample::CHANNELS, voices.size() - 1)];
        };
        const auto state = [&](std::size_t lane) { return &voice(lane)->filter_[lane % 2]; };
        const auto signal = [&](std::size_t lane) {
            return lane % 2 == 0 ? &voice(lane)->signal_.left : &voice(lane)->signal_.right;
        };
        const SvfCoefs<Floats> coefs{
            .a1 = Floats::generate([&](auto lane) { return voice(lane)->filter_coefs_.a1; }),
            .a2 = Floats::generate([&](auto lane) { return voice(lane)->filter_coefs_.a2; }),
            .a3 = Floats::generate([&](auto lane) { return voice(lane)->filter_coefs_.a3; })};
        // The state is worked on in a copy and written back after the chunk, so that the next one
        // carries on from it.
        Svf<Floats> filter{Floats::generate([&](auto lane) { return state(lane)->s1; }),
                           Floats::generate([&](auto lane) { return state(lane)->s2; })};

        for (std::size_t from = 0; from < frames; from += LANES) {
            std::array<Floats, LANES> by_frame, by_lane;
            // From one row for each channel to one row for each frame, which is what a filter step
            // takes.
            transpose_rows([&](auto lane) { return &(*signal(lane))[from]; }, by_frame.data());
            // Stops at the chunk's end, or the state would run ahead: of 12 frames, the second
            // round filters 4.
            for (std::size_t i = 0; i < std::min(LANES, frames - from); ++i)
                by_frame[i] = filter.step(coefs, by_frame[i]).low;
            transpose(by_frame.data(), by_lane.data());
            for (std::size_t lane = 0; lane < LANES; ++lane)
                by_lane[lane].store(&(*signal(lane))[from]);
        }
        for (std::size_t lane = 0; lane < LANES; ++lane)
            *state(lane) = {filter.s1[lane], filter.s2[lane]};
    }
}

void SamplerVoice::mix_into(Chunk& mix) {
    const auto sounding = static_cast<float>(signal_.frames);
    for (std::size_t first = 0; first < CHUNK_FRAMES; first += LANES) {
        const Floats frame = counting_from(first);
        // Only one term moves at a time: the decay is 1 during the attack, and the attack step is
        // 0 after the release.
        const Floats env = min(env_ * Floats::load(&decay_[first]) + frame * attack_step_, 1);
        // Frames past the end of the sample add nothing.
        const Floats gain = only(frame < sounding, gain_ * env);
        const auto add = [&](const ChunkBuffer& from, ChunkBuffer& to) {
            (Floats::load(&to[first]) + Floats::load(&from[first]) * gain).store(&to[first]);
        };
        add(signal_.left, mix.left);
        add(signal_.right, mix.right);
    }
    // The same formula, one frame past the last, so the next chunk joins on without a jump. This
    // reads `decay_` at the full chunk length, so the table needs that extra entry.
    env_ = std::min(env_ * decay_[signal_.frames] + sounding * attack_step_, 1.0F);
    // A short read means that the sample has ended. Quietness counts only after the release,
    // because an attack starts from 0.
    active = signal_.frames == mix.frames && !(releasing_ && env_ < INAUDIBLE);
}

} // namespace tavrin
