/*
 * Turns knob positions, modulation sums and per-voice inputs into the settings that a group of
 * voices uses for one chunk, all lanes at once. One public function serves the oscillators and
 * other sources, one the drive and filters, one the left and right gains. None keeps state of its
 * own, and the sums in `VoiceInputs` must be worked out before any of them is called. Level-like
 * knobs are moved in their own units and clamped, while pitch and cutoff are moved in semitones
 * and become a frequency at the end.
 */
#include "dsp/synth/controls.h"

namespace tavrin {
namespace {

// What a modulation sum of 1, or a full envelope, is worth.
constexpr float PITCH_MOD_SEMITONES = 24;
// Five octaves: a sum of 1 multiplies the cutoff by 32, a sum of -1 divides it by 32.
constexpr float CUTOFF_MOD_SEMITONES = 60;
// Six octaves: a full envelope at an amount of 1 multiplies the cutoff by 64.
constexpr float CUTOFF_ENV_SEMITONES = 72;
constexpr float PW_MOD_RANGE = 0.45F;
constexpr float MAX_FM_DEPTH = 1.5F;

// At this pitch key tracking leaves the cutoff alone, whatever its amount.
constexpr float KEY_TRACK_CENTRE = 60;
constexpr float MIN_DRIVE = 0.001F;
constexpr float DRIVE_THAT_ALIASES = 0.2F;

/// Leaves headroom for chords.
constexpr float VOICE_GAIN = 0.35F;
/// Makes the centre of the equal-power pan law unity.
constexpr float PAN_MAKEUP = 1.414F;

// The tables below fill these by position and all members have one type, so a swapped pair would
// still compile and send modulation to the wrong knob.
struct OscDests {
    ModDest pitch, pw, level, table_pos, warp;
};

struct FilterDests {
    ModDest cutoff, reso, env_amount;
};

// Where a knob has no destination, `None` stands in: its sum is always 0.
using enum ModDest;
// A sum for `None` stays 0 because `ModMatrix` drops the slots that lead there and clears the sums
// before adding.
constexpr std::array<OscDests, OSC_COUNT> OSC_DESTS{{
    {Osc1Pitch, Osc1Pw, Osc1Level, Osc1Wt, Osc1Warp},
    {Osc2Pitch, Osc2Pw, Osc2Level, Osc2Wt, Osc2Warp},
    {Osc3Pitch, None, Osc3Level, Osc3Wt, Osc3Warp},
}};
// The second filter's envelope amount has no destination, so it stays where its knob is.
constexpr std::array<FilterDests, FILTER_COUNT> FILTER_DESTS{{
    {Cutoff, Reso, EnvAmount},
    {Cutoff2, Reso2, None},
}};

/// A knob moved by its modulation, but not beyond its ends.
Floats modulated(const ParamValues& p, ParamId row, Floats modulation) {
    // The sum counts in the knob's own units: at 0.8, with a maximum of 1, a sum of 0.5 gives 1,
    // not 1.3.
    return clamp(p[row] + modulation, PARAMS[row].min, PARAMS[row].max);
}

// A sensitivity of 0 gives 1 for any velocity, and 1 gives the velocity itself. Velocity 0.5 at
// sensitivity 0.4 gives 1 - 0.5 * 0.4 = 0.8.
Floats velocity_factor(Floats velocity, float sensitivity) {
    return 1 - (1 - velocity) * sensitivity;
}

OscControls osc_controls(const ParamValues& p, const ModSums& mods, Floats base, std::size_t osc) {
    const OscRows& rows = OSC_ROWS[osc];
    const OscDests& dests = OSC_DESTS[osc];
    // Octaves, semitones and cents are summed as semitones, so bend, glide and modulation shift
    // all notes by the same interval. Base 60 with an octave of -1 and 7 semitones is 55, or 440 *
    // 2^(-14/12), about 196 Hz.
    const Floats pitch = base + 12 * p[rows.oct] + p[rows.semi] + p[rows.fine] / 100 +
                         PITCH_MOD_SEMITONES * mods[dests.pitch];
    return {.frequency = 440 * exp2((pitch - 69) / 12),
            .detune = modulated(p, rows.detune, mods[Detune]),
            .pw = modulated(p, rows.pw, PW_MOD_RANGE * mods[dests.pw]),
            .table_pos = modulated(p, rows.wtpos, mods[dests.table_pos]),
            .warp_amount = modulated(p, rows.warp_amt, mods[dests.warp]),
            .level = modulated(p, rows.level, mods[dests.level]),
            .fm_depth = 0};
}

/// Squared, to give the knob more room for gentle amounts.
Floats fm_depth(Floats amount) {
    // Half the knob gives 0.25 * 1.5 = 0.375 periods, a quarter of the full depth.
    return amount * amount * MAX_FM_DEPTH;
}

Floats filter_cutoff(const ChunkContext& context, const VoiceInputs& voices, std::size_t filter) {
    const ParamValues& p = context.p;
    const FilterRows& rows = FILTER_ROWS[filter];
    const FilterDests& dests = FILTER_DESTS[filter];

    // The envelope's sweep is scaled by velocity here, before key tracking and direct modulation
    // join it, so velocity affects neither of those.
    const Floats sweep = modulated(p, rows.env_amt, voices.mods[dests.env_amount]) *
                         voices.filt_env * velocity_factor(voices.velocity, p[param::filt_vel]);
    const Floats semitones = (voices.pitch - KEY_TRACK_CENTRE) * p[rows.key_track] +
                             sweep * CUTOFF_ENV_SEMITONES +
                             CUTOFF_MOD_SEMITONES * voices.mods[dests.cutoff];
    // The limit follows the plain sample rate even for lanes that run at twice the rate, so a
    // voice's cutoff does not jump when it changes rate.
    return limit_cutoff(min(p[rows.cutoff] * exp2(semitones / 12), HIGHEST_CUTOFF),
                        context.sample_rate);
}

bool is_heavy(FilterType type) {
    return type == FilterType::Ladder || type == FilterType::CombPlus ||
           type == FilterType::CombMinus;
}

// Gives the lanes that run at twice the sample rate. The setting `Off` wins over everything, and a
// heavy filter puts all lanes at the double rate. The second filter's type counts only while that
// filter is on.
Mask oversampled_voices(const ParamValues& p, Floats drive, Mask active) {
    const auto mode = p.choice<Oversampling>(param::oversample);
    const bool heavy_filter =
        is_heavy(p.choice<FilterType>(param::filt_type)) ||
        (p.is_on(param::filt2_on) && is_heavy(p.choice<FilterType>(param::filt2_type)));
    if (mode == Oversampling::Off) return Mask{};
    if (mode == Oversampling::Always || heavy_filter) return ~Mask{};

    // Silent voices side with the others, so that they never make the stage run at both rates.
    const Mask driven = active & (drive > DRIVE_THAT_ALIASES);
    // With voices in lanes 0 to 2 and only lane 1 driven hard, lanes 1 and 3 to 7 are set and
    // lanes 0 and 2 are not. With no driven voice the mask stays empty.
    return driven.any() ? driven | ~active : driven;
}

} // namespace

SourceControls source_controls(const ChunkContext& context, const VoiceInputs& voices) {
    const ParamValues& p = context.p;
    const ModSums& mods = voices.mods;
    const Floats base =
        voices.pitch + context.performance.bend(p) + PITCH_MOD_SEMITONES * mods[Pitch];

    SourceControls controls{.oscs = {osc_controls(p, mods, base, 0), osc_controls(p, mods, base, 1),
                                     osc_controls(p, mods, base, 2)},
                            .sub = modulated(p, param::sub_level, mods[SubLevel]),
                            .noise = modulated(p, param::noise_level, mods[NoiseLevel]),
                            .ring = modulated(p, param::ring_mod, mods[RingLevel])};
    // Oscillator 1 is modulated by oscillator 2, and 2 by 3. The third has no modulator and keeps
    // the depth of 0 from `osc_controls`.
    controls.oscs[0].fm_depth = fm_depth(modulated(p, param::osc1_fm, mods[Fm21]));
    controls.oscs[1].fm_depth = fm_depth(modulated(p, param::osc2_fm, mods[Fm32]));
    return controls;
}

void design_filter_stage(const ChunkContext& context, const VoiceInputs& voices,
                         StageParams& stage) {
    const ParamValues& p = context.p;
    const Floats drive = modulated(p, param::drive, voices.mods[Drive]);
    stage.drive_on = drive > MIN_DRIVE;
    // The output gain is the inverse root of the input gain, which makes up for part of the added
    // loudness. A drive of 0.5 gives 0.25 * 12 + 1 = 4 going in and 0.5 coming out; a drive of 0
    // gives 1 for both.
    stage.drive_gain = drive * drive * 12 + 1;
    stage.drive_out = 1 / sqrt(stage.drive_gain);
    stage.oversampled = oversampled_voices(p, drive, voices.active);

    stage.filter2_on = p.is_on(param::filt2_on);
    stage.parallel = p.choice<FilterRouting>(param::filt_routing) == FilterRouting::Parallel;
    stage.balance = modulated(p, param::filt_balance, voices.mods[FilterBalance]);

    // The filters are designed for the rate at which each lane runs, so `oversampled` has to be
    // settled before this.
    const Floats rate = select(stage.oversampled, 2 * context.sample_rate, context.sample_rate);
    for (std::size_t k = 0; k < (stage.filter2_on ? FILTER_COUNT : 1); ++k) {
        const FilterRows& rows = FILTER_ROWS[k];
        stage.filters[k].design(p.choice<FilterType>(rows.type), filter_cutoff(context, voices, k),
                                modulated(p, rows.reso, voices.mods[FILTER_DESTS[k].reso]), rate);
    }
}

OutputGains output_gains(const ChunkContext& context, const VoiceInputs& voices) {
    // An amplitude sum below -1 is held at silence; without the `max` it would turn the signal
    // upside down.
    const Floats gain = velocity_factor(voices.velocity, context.p[param::amp_vel]) *
                        max(1 + voices.mods[Amp], 0) * VOICE_GAIN * PAN_MAKEUP;
    // At the centre each side gets sqrt(0.5) * 1.414, about 1. Fully left gives 1.414 on the left
    // and 0 on the right, so the summed power stays the same.
    const Floats pan = clamp(voices.mods[Pan], -1, 1);
    return {gain * sqrt((1 - pan) / 2), gain * sqrt((1 + pan) / 2)};
}

} // namespace tavrin
