/*
 * Turns note and pedal events into voices that play the matching regions of a sample bank, and
 * renders them chunk by chunk. A key press starts a voice for each region that fits; a key or
 * pedal coming up damps those voices and may start release samples in further voices. Voices live
 * in a fixed pool, of which only the first `voices_in_use_` can be active: starting a voice
 * extends that range, and rendering trims it. Rendering also advances `clock_`, from which a
 * release sample learns how long its note was held.
 */
#include "dsp/sampler/sampled_piano.h"

#include "dsp/core/block.h"
#include "util/numeric.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace tavrin {
namespace {

// Used as a time constant as it stands, not divided by four: after 0.08 s the earlier strike is
// down to 37 %.
constexpr float RETRIGGER_SECONDS = 0.08F;

/// The damper time is four time constants: a fall of 35 dB.
constexpr float TIME_CONSTANTS_PER_DAMPER = 4;
// Even a setting of 0 leaves a time constant of 5 ms, so the sound fades instead of stopping dead.
constexpr float SHORTEST_DAMPER_SECONDS = 0.02F;
constexpr float SHORTEST_FORCED_DAMPER_SECONDS = 0.05F;

/// The setting at which release samples play at their region's own volume.
constexpr float UNITY_RELEASE_LEVEL = 0.35F;
// As a ratio to the region's own volume, so -60 dB.
constexpr float QUIETEST_RELEASE = 0.001F;

// The cutoff rises exponentially with Tone: 1500 Hz at 0, about 5400 Hz at 0.5 and 19500 Hz at 1.
constexpr float DARKEST_TONE_HZ = 1500;
constexpr float TONE_RANGE = 13;

/// Below this the tone filter has rung out.
constexpr float SILENCE = 1e-12F;

/// One throw of the dice, to pick among the regions of a bank.
struct Choice {
    // The velocity arrives with its curve applied, so the curve also decides which velocity layer
    // plays. The floor of 1 keeps the softest strike within the layers that start there.
    Choice(bool is_release, const Trigger& trigger, float draw, std::uint32_t count)
        : release(is_release), note(trigger.note),
          velocity(std::clamp<int>(round_to<int>(trigger.velocity * HIGHEST_VELOCITY), 1,
                                   HIGHEST_VELOCITY)),
          random(draw), round(count) {}

    // Key and velocity ranges include both ends, but the random range leaves out its upper end, so
    // a draw of 0.5 fits 0.5..1 and not 0..0.5. In a sequence of 3, round 5 gives 5 % 3 + 1, the
    // third position. Lengths below 2 skip the division, and with it a remainder by zero.
    bool matches(const SampleRegion& region) const {
        return region.lokey <= note && note <= region.hikey && region.release == release &&
               region.lovel <= velocity && velocity <= region.hivel && region.lorand <= random &&
               random < region.hirand &&
               (region.seq_length < 2 || round % region.seq_length + 1 == region.seq_position);
    }

    bool release;
    Note note;
    int velocity;
    float random;
    std::uint32_t round;
};

} // namespace

// Voices point into the old bank, so they must stop before it is let go. Other methods reach
// `bank_` through active voices only, or test it first, so a null bank is allowed.
void SampledPiano::set_bank(std::shared_ptr<const SampleBank> bank) {
    for (SamplerVoice& voice : voices()) voice.active = false;
    bank_ = std::move(bank);
}

void SampledPiano::reset() {
    voices_.fill({});
    voices_in_use_ = 0;
    next_age_ = clock_ = 0;
    round_robin_ = {};
    rng_ = Xorshift32(RANDOM_SEED);
    sustain_ = false;
    tone_left_.reset();
    tone_right_.reset();
}

// Earlier strikes of the note fade out under the new one, but its release samples ring on.
void SampledPiano::note_on(Note note, const SamplerParams& params, float velocity, float tune) {
    if (!bank_) return;
    for (SamplerVoice& voice : voices()) {
        if (!voice.active || voice.is_release() || voice.trigger().note != note) continue;
        // No longer held or sustained, the old strike cannot set off release samples at the next
        // note-off.
        voice.key = Key::Up;
        voice.release(RETRIGGER_SECONDS);
    }

    const float exponent = sampler_velocity_exponent(params.velocity_curve);
    const Trigger trigger{note, std::pow(std::clamp(velocity, 0.0F, 1.0F), exponent), tune};
    // Drawn and counted once for the whole strike, so that all its regions are judged by the same
    // dice.
    const Choice choice(false, trigger, rng_.unipolar(), round_robin_[note]++);
    for (const SampleRegion& region : bank_->regions)
        if (choice.matches(region)) start(region, trigger, 1);
}

void SampledPiano::note_off(Note note, const SamplerParams& params) {
    bool released = false;
    for (SamplerVoice& voice : voices()) {
        if (!voice.active || voice.key != Key::Held || voice.trigger().note != note) continue;
        if (sustain_) {
            voice.key = Key::Sustained;
        } else {
            damp(voice, params);
            // This comes after the damping, because a release sample may take over this voice. A
            // note layered from several regions still gets its release samples once.
            if (!std::exchange(released, true)) start_release_regions(voice, params);
        }
    }
}

// Pressing the pedal only sets the flag, for the note-offs to come. Lifting it damps every note
// that was waiting, hence one `released` flag for each note.
void SampledPiano::set_sustain(bool on, const SamplerParams& params) {
    sustain_ = on;
    if (on) return;
    std::array<bool, NOTE_COUNT> released{};
    for (SamplerVoice& voice : voices()) {
        if (!voice.active || voice.key != Key::Sustained) continue;
        damp(voice, params);
        if (!std::exchange(released[voice.trigger().note], true))
            start_release_regions(voice, params);
    }
}

void SampledPiano::release_all(const SamplerParams& params) {
    sustain_ = false;
    const float damper = std::max(params.damper, SHORTEST_FORCED_DAMPER_SECONDS);
    for (SamplerVoice& voice : voices()) {
        if (!voice.active) continue;
        voice.key = Key::Up;
        voice.release(damper / TIME_CONSTANTS_PER_DAMPER);
    }
}

std::size_t SampledPiano::active_voices() const {
    return std::ranges::count_if(std::span(voices_).first(voices_in_use_), [](const auto& voice) {
        return voice.active && !voice.is_release();
    });
}

void SampledPiano::start(const SampleRegion& region, const Trigger& trigger, float level) {
    SamplerVoice& voice = choose_voice();
    voice = SamplerVoice(*bank_, region, trigger, level, sample_rate_);
    // Ages grow with every start, so the smallest is the oldest voice.
    voice.age = ++next_age_;
    voice.start_clock = clock_;
}

/// With none free, the one that will be missed least: a release sample, then a key that is up.
SamplerVoice& SampledPiano::choose_voice() {
    for (SamplerVoice& voice : voices())
        if (!voice.active) return voice;
    if (voices_in_use_ < VOICES) return voices_[voices_in_use_++];
    // False sorts before true, so a release sample of age 90 goes before a raised key of age 3;
    // among equals the oldest goes.
    return *std::ranges::min_element(voices_, {}, [](const SamplerVoice& voice) {
        return std::tuple(!voice.is_release(), voice.key != Key::Up, voice.age);
    });
}

/// The key comes up, and the damper falls if the note has one.
void SampledPiano::damp(SamplerVoice& voice, const SamplerParams& params) {
    // Set even for a note without a damper, which then rings on but counts as up when voices run
    // short.
    voice.key = Key::Up;
    if (voice.trigger().note < bank_->undamped_from && !voice.one_shot())
        voice.release(std::max(params.damper, SHORTEST_DAMPER_SECONDS) / TIME_CONSTANTS_PER_DAMPER);
}

/// For only one of the voices of a note.
void SampledPiano::start_release_regions(const SamplerVoice& voice, const SamplerParams& params) {
    const float level = params.release_level / UNITY_RELEASE_LEVEL;
    if (level <= QUIETEST_RELEASE) return;

    // Copies, because a release sample may take this very voice.
    const Trigger trigger{.note = voice.trigger().note, .velocity = voice.trigger().velocity};
    const float held_seconds = static_cast<float>(clock_ - voice.start_clock) / sample_rate_;
    // The strike has already counted itself, so one less gives the round it was chosen with.
    const Choice choice(true, trigger, rng_.unipolar(), round_robin_[trigger.note] - 1);
    // `rt_decay` is in dB per second held: at 6, a note held for 2 s loses 12 dB and its release
    // sample plays at a quarter of the level.
    for (const SampleRegion& region : bank_->regions)
        if (choice.matches(region))
            start(region, trigger, level * std::pow(10.0F, -region.rt_decay * held_seconds / 20));
}

void SampledPiano::render(Chunk& chunk, const SamplerParams& params) {
    clock_ += chunk.frames;
    const float ringing = std::abs(tone_left_.state()) + std::abs(tone_right_.state());
    // After the last voice has ended, the tone filter still has a tail to play out.
    if (voices_in_use_ == 0 && ringing < SILENCE) return;

    Chunk mix{.frames = chunk.frames};
    render_voices(mix, params.bend);
    if (tone_.changed(params.tone)) set_tone(params.tone);
    add_output(mix, params.width, chunk);
}

void SampledPiano::render_voices(Chunk& mix, float bend) {
    // All voices are read before any is filtered, since the filter takes several at once. The
    // pointers hold because no voice starts during rendering.
    std::array<SamplerVoice*, VOICES> filtered;
    std::size_t filtered_count = 0;
    for (SamplerVoice& voice : voices()) {
        if (!voice.active) continue;
        voice.read(mix.frames, bend);
        if (voice.has_filter()) filtered[filtered_count++] = &voice;
    }
    SamplerVoice::filter_voices(std::span(filtered).first(filtered_count), mix.frames);
    // Mixing may end a voice. Only idle voices at the end of the range are then trimmed; gaps
    // further down wait for `choose_voice`.
    for (SamplerVoice& voice : voices())
        if (voice.active) voice.mix_into(mix);

    while (voices_in_use_ > 0 && !voices().back().active) --voices_in_use_;
}

void SampledPiano::set_tone(float tone) {
    const float hz = DARKEST_TONE_HZ * std::pow(TONE_RANGE, tone);
    // At a low sample rate the brightest cutoff could pass what the filter can do, so it is
    // capped.
    const float coef =
        lowpass_coef(std::min(hz, MAX_FILTER_FREQUENCY * sample_rate_), sample_rate_);
    tone_left_.set_coef(coef);
    tone_right_.set_coef(coef);
}

void SampledPiano::add_output(const Chunk& mix, float width, Chunk& chunk) {
    std::size_t at = 0;
    for_each_block(chunk, [&](Block& block) {
        const Floats left = Floats::load(&mix.left[at]);
        const Floats mid = (left + Floats::load(&mix.right[at])) * 0.5F;
        // Half the difference of the channels. With left 1, right 0 and a width of 0.5, mid is 0.5
        // and side 0.25, giving 0.75 and 0.25; a width of 0 gives mono.
        const Floats side = (left - mid) * width;
        block.left += tone_left_.process(mid + side, block.frames);
        block.right += tone_right_.process(mid - side, block.frames);
        at += block.frames;
    });
}

} // namespace tavrin
