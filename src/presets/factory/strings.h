#pragma once

#include "presets/factory/entry.h"

namespace tavrin::factory {

// clang-format off
inline constexpr Entry STRINGS[] = {
    {67, "Violin (Sampled)", "Violin Arco", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_vel_curve, 0.45}, {pn_release, 0.35},
        {reverb_size, 0.8}, {reverb_damp, 0.45}, {reverb_mix, 0.26},
        {volume, -4},
    }},
    {68, "Violin Pizzicato", "Violin Pizzicato", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_release, 0.25},
        {reverb_mix, 0.24},
        {volume, -4},
    }},
    {69, "Violin Spiccato", "Violin Spiccato", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_release, 0.15},
        {reverb_mix, 0.22},
        {volume, -4},
    }},
    {70, "Violin Tremolo", "Violin Tremolo", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_release, 0.4},
        {reverb_size, 0.8}, {reverb_mix, 0.28},
        {volume, -4},
    }},
    {71, "Violin Section", "Violin Section", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_width, 0.8}, {pn_release, 0.35},
        {reverb_size, 0.8}, {reverb_damp, 0.45}, {reverb_mix, 0.28},
        {volume, -4},
    }},
    {72, "Violin Section Spiccato", "Violin Section Spiccato", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_width, 0.8}, {pn_release, 0.15},
        {reverb_size, 0.8}, {reverb_damp, 0.45}, {reverb_mix, 0.24},
        {volume, -4},
    }},
    {73, "Viola Section", "Viola Section", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_width, 0.8}, {pn_release, 0.35},
        {reverb_size, 0.8}, {reverb_damp, 0.45}, {reverb_mix, 0.28},
        {volume, -4},
    }},
    {74, "Viola Section Spiccato", "Viola Section Spiccato", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_width, 0.8}, {pn_release, 0.15},
        {reverb_size, 0.8}, {reverb_damp, 0.45}, {reverb_mix, 0.24},
        {volume, -4},
    }},
    {75, "Cello Section", "Cello Section", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_width, 0.8}, {pn_release, 0.4},
        {reverb_size, 0.8}, {reverb_damp, 0.45}, {reverb_mix, 0.26},
        {volume, -4},
    }},
    {76, "Cello Section Spiccato", "Cello Section Spiccato", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_width, 0.8}, {pn_release, 0.15},
        {reverb_size, 0.8}, {reverb_damp, 0.45}, {reverb_mix, 0.22},
        {volume, -4},
    }},
    {77, "Contrabass Section", "Contrabass Section", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_width, 0.8}, {pn_release, 0.4},
        {reverb_size, 0.8}, {reverb_damp, 0.45}, {reverb_mix, 0.24},
        {volume, -4},
    }},
    {78, "Contrabass Spiccato", "Contrabass Section Spiccato", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_width, 0.8}, {pn_release, 0.15},
        {reverb_size, 0.8}, {reverb_damp, 0.45}, {reverb_mix, 0.2},
        {volume, -4},
    }},
    {84, "Synth Violin", NO_SAMPLES, {
        {osc1_level, 0.75}, {osc1_uni, 2}, {osc1_detune, 0.08}, {osc1_spread, 0.3},
        {osc2_wave, "Wavetable"}, {osc2_level, 0.35}, {osc2_table, "Vocal"}, {osc2_wtpos, 0.12},
        {noise_level, 0.05},
        {filt_type, "LP12"}, {cutoff, 2600}, {reso, 0.12}, {drive, 0.15}, {filt_env_amt, 0.18},
        {key_track, 0.55}, {filt_vel, 0.5},
        {f_attack, 0.12}, {f_decay, 0.6}, {f_sustain, 0.6}, {f_release, 0.3},
        {a_attack, 0.09}, {a_decay, 0.4}, {a_sustain, 0.9}, {a_release, 0.28}, {amp_vel, 0.45},
        {lfo1_rate, 5.5},
        {lfo2_shape, "Sine"}, {lfo2_rate, 0.35},
        {m1_src, "LFO 1"}, {m1_amt, 0.008},
        {m2_src, "LFO1·MW"}, {m2_dst, "Pitch"}, {m2_amt, 0.012},
        {m3_src, "LFO 2"}, {m3_dst, "Cutoff"}, {m3_amt, 0.05},
        {m4_src, "LFO 2"}, {m4_dst, "Amp"}, {m4_amt, 0.06},
        {reverb_size, 0.75}, {reverb_damp, 0.45}, {reverb_mix, 0.24},
        {glide, 0.07}, {voice_mode, "Legato"},
    }},
    {85, "String Section", NO_SAMPLES, {
        {osc1_level, 0.7}, {osc1_uni, 5}, {osc1_detune, 0.28}, {osc1_spread, 1},
        {osc2_wave, "Wavetable"}, {osc2_level, 0.3}, {osc2_uni, 3}, {osc2_detune, 0.25},
        {osc2_spread, 1}, {osc2_table, "Vocal"}, {osc2_wtpos, 0.2},
        {noise_level, 0.03},
        {filt_type, "LP12"}, {cutoff, 2200}, {reso, 0.08}, {filt_env_amt, 0.12}, {filt_vel, 0.4},
        {f_attack, 0.3}, {f_decay, 1}, {f_sustain, 0.7}, {f_release, 0.6},
        {a_attack, 0.28}, {a_decay, 0.5}, {a_sustain, 0.92}, {a_release, 0.7}, {amp_vel, 0.35},
        {lfo1_rate, 5.2},
        {lfo2_rate, 0.25},
        {m1_src, "LFO 1"}, {m1_amt, 0.004},
        {m2_src, "LFO1·MW"}, {m2_dst, "Pitch"}, {m2_amt, 0.01},
        {m3_src, "LFO 2"}, {m3_dst, "Cutoff"}, {m3_amt, 0.06},
        {chorus_on, "On"}, {chorus_rate, 0.35}, {chorus_depth, 0.4}, {chorus_mix, 0.35},
        {reverb_size, 0.85}, {reverb_mix, 0.32},
    }},
};
// clang-format on

} // namespace tavrin::factory
