#pragma once

#include "presets/factory/entry.h"

namespace tavrin::factory {

// clang-format off
inline constexpr Entry KEYS[] = {
    {15, "FM Electric Bell", NO_SAMPLES, {
        {osc1_wave, "Sine"}, {osc1_fm, 0.35},
        {osc2_wave, "Sine"}, {osc2_oct, 2}, {osc2_fine, 3},
        {filt_type, "LP12"}, {cutoff, 12000}, {filt_env_amt, 0},
        {a_attack, 0.001}, {a_decay, 2.5}, {a_sustain, 0}, {a_release, 1},
        {e3_attack, 0.001}, {e3_decay, 1.2}, {e3_sustain, 0.1},
        {m2_src, "Env 3"}, {m2_dst, "FM 2>1"}, {m2_amt, 0.45},
        {m3_src, "Velocity"}, {m3_dst, "FM 2>1"}, {m3_amt, 0.2},
        {chorus_on, "On"}, {chorus_mix, 0.3},
        {reverb_mix, 0.28},
    }},
    {24, "Lo-Fi Crush Keys", NO_SAMPLES, {
        {osc1_wave, "Tri"},
        {osc2_wave, "Sine"}, {osc2_oct, 1}, {osc2_level, 0.4},
        {filt_type, "LP12"}, {cutoff, 3500}, {filt_env_amt, 0.2},
        {a_attack, 0.002}, {a_decay, 1.2}, {a_sustain, 0.3}, {a_release, 0.4},
        {crush_on, "On"}, {crush_bits, 7}, {crush_down, 6}, {crush_mix, 0.8},
        {chorus_on, "On"}, {chorus_rate, 0.4}, {chorus_mix, 0.4},
        {reverb_size, 0.5}, {reverb_mix, 0.2},
        {eq_on, "On"}, {eq_low, 3}, {eq_high, -6},
        {comp_on, "On"}, {comp_thresh, -20}, {comp_ratio, 3}, {comp_makeup, 4},
    }},
    {60, "Concert Grand", "SalamanderGrandPianoV3", {
        {engine, "Sampler"}, {pn_bright, 0.75}, {pn_width, 0.8}, {pn_vel_curve, 0.35},
        {pn_release, 0.2},
        {reverb_size, 0.55}, {reverb_damp, 0.55}, {reverb_mix, 0.14},
        {volume, -4},
    }},
    {61, "Upright Piano", "UprightPianoKW-20220221", {
        {engine, "Sampler"}, {pn_bright, 0.7}, {pn_width, 0.6}, {pn_release, 0.2},
        {reverb_size, 0.35}, {reverb_damp, 0.6}, {reverb_mix, 0.12},
        {volume, -4},
    }},
    {62, "Harpsichord", "Harpsichord", {
        {engine, "Sampler"}, {pn_bright, 0.8}, {pn_vel_curve, 0.2}, {pn_release, 0.1},
        {reverb_size, 0.6}, {reverb_mix, 0.2},
        {volume, -4},
    }},
    {63, "Modeled Grand", NO_SAMPLES, {
        {engine, "Modeled Piano"},
        {reverb_size, 0.55}, {reverb_damp, 0.55}, {reverb_mix, 0.16},
        {volume, -4},
    }},
    {64, "Modeled Upright", NO_SAMPLES, {
        {engine, "Modeled Piano"}, {pn_hardness, 0.7}, {pn_decay, 0.6}, {pn_bright, 0.5},
        {pn_detune, 0.6}, {pn_stiff, 0.7}, {pn_strike, 0.6}, {pn_body, 0.65}, {pn_width, 0.4},
        {pn_vel_curve, 0.45}, {pn_release, 0.12}, {pn_noise, 0.5},
        {reverb_size, 0.35}, {reverb_mix, 0.12},
        {volume, -4},
    }},
    {65, "Synth Piano", NO_SAMPLES, {
        {osc1_level, 0.6},
        {osc2_wave, "Saw"}, {osc2_oct, 1}, {osc2_fine, 4}, {osc2_level, 0.45},
        {sub_level, 0.15}, {sub_wave, "Sine"}, {noise_level, 0.03},
        {filt_type, "LP12"}, {cutoff, 700}, {reso, 0.05}, {filt_env_amt, 0.5}, {key_track, 1},
        {filt_vel, 0.9},
        {f_attack, 0.001}, {f_decay, 1.1}, {f_sustain, 0}, {f_release, 0.35},
        {a_attack, 0.001}, {a_decay, 4}, {a_sustain, 0}, {a_release, 0.45}, {amp_vel, 0.85},
        {m1_amt, 0},
        {reverb_size, 0.6}, {reverb_damp, 0.6}, {reverb_mix, 0.2},
    }},
    {66, "Electric Piano", NO_SAMPLES, {
        {osc1_wave, "Sine"}, {osc1_level, 0.75},
        {osc2_wave, "Wavetable"}, {osc2_oct, 1}, {osc2_level, 0.4}, {osc2_table, "FM"},
        {osc2_wtpos, 0.05},
        {filt_type, "LP12"}, {cutoff, 7000}, {filt_env_amt, 0}, {key_track, 0.3},
        {f_attack, 0.001}, {f_decay, 0.6}, {f_sustain, 0},
        {a_attack, 0.001}, {a_decay, 2.8}, {a_sustain, 0.15}, {a_release, 0.5}, {amp_vel, 0.8},
        {lfo1_rate, 4.5},
        {m1_src, "Filt Env"}, {m1_dst, "Osc2 WT"}, {m1_amt, 0.5},
        {m2_src, "LFO 1"}, {m2_dst, "Pan"}, {m2_amt, 0.3},
        {m3_src, "Velocity"}, {m3_dst, "Osc2 Lvl"}, {m3_amt, 0.25},
        {chorus_on, "On"}, {chorus_rate, 0.4}, {chorus_mix, 0.35},
        {reverb_size, 0.5},
    }},
    {86, "Bell Tower", NO_SAMPLES, {
        {osc1_wave, "Sine"},
        {osc2_wave, "Sine"}, {osc2_oct, 1}, {osc2_semi, 7}, {osc2_level, 0.3},
        {ring_mod, 0.8},
        {filt_type, "LP12"}, {cutoff, 9000}, {reso, 0.05}, {filt_env_amt, 0},
        {a_attack, 0.001}, {a_decay, 2.5}, {a_sustain, 0}, {a_release, 2.5},
        {chorus_on, "On"}, {chorus_mix, 0.35},
        {reverb_size, 0.85}, {reverb_mix, 0.35},
    }},
};
// clang-format on

} // namespace tavrin::factory
