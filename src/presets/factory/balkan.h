#pragma once

#include "presets/factory/entry.h"

namespace tavrin::factory {

// clang-format off
inline constexpr Entry BALKAN[] = {
    {38, "Balkan Clarinet", "Clarinet", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_release, 0.2}, {pn_noise, 0},
        {reverb_size, 0.45}, {reverb_damp, 0.55}, {reverb_mix, 0.16},
        {eq_on, "On"}, {eq_low, -2}, {eq_mid_freq, 1500}, {eq_mid, 3},
        {volume, -4},
    }},
    {39, "Clarinet · Hicaz (D)", "Clarinet", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_release, 0.2}, {pn_noise, 0},
        {reverb_size, 0.45}, {reverb_damp, 0.55}, {reverb_mix, 0.16},
        {eq_on, "On"}, {eq_low, -2}, {eq_mid_freq, 1500}, {eq_mid, 3},
        {tuning, "Hicaz"}, {tuning_root, "D"}, {volume, -4},
    }},
    {40, "Clarinet Staccato", "Clarinet Staccato", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_release, 0.12}, {pn_noise, 0},
        {reverb_size, 0.45}, {reverb_damp, 0.55}, {reverb_mix, 0.16},
        {volume, -4},
    }},
    {41, "Zurna", "Oboe", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_release, 0.2}, {pn_noise, 0},
        {dist_on, "On"}, {dist_drive, 0.35}, {dist_tone, 0.75}, {dist_mix, 0.6},
        {reverb_size, 0.45}, {reverb_damp, 0.55}, {reverb_mix, 0.16},
        {eq_on, "On"}, {eq_low, -6}, {eq_mid_freq, 2000}, {eq_mid, 6}, {eq_high, 3},
        {comp_on, "On"}, {comp_thresh, -20}, {comp_ratio, 3},
        {volume, -6},
    }},
    {42, "Zurna · Hicaz (D)", "Oboe", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_release, 0.2}, {pn_noise, 0},
        {dist_on, "On"}, {dist_drive, 0.35}, {dist_tone, 0.75}, {dist_mix, 0.6},
        {reverb_size, 0.45}, {reverb_damp, 0.55}, {reverb_mix, 0.16},
        {eq_on, "On"}, {eq_low, -6}, {eq_mid_freq, 2000}, {eq_mid, 6}, {eq_high, 3},
        {comp_on, "On"}, {comp_thresh, -20}, {comp_ratio, 3},
        {tuning, "Hicaz"}, {tuning_root, "D"}, {volume, -6},
    }},
    {43, "Balkan Trumpet", "Trumpet", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_release, 0.2}, {pn_noise, 0},
        {reverb_size, 0.45}, {reverb_damp, 0.55}, {reverb_mix, 0.16},
        {eq_on, "On"}, {eq_mid_freq, 1800}, {eq_mid, 2},
        {volume, -4},
    }},
    {44, "Trumpet Staccato", "Trumpet Staccato", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_release, 0.1}, {pn_noise, 0},
        {reverb_size, 0.45}, {reverb_damp, 0.55}, {reverb_mix, 0.16},
        {volume, -4},
    }},
    {45, "Brass Section", "Trumpet", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_release, 0.2}, {pn_noise, 0},
        {chorus_on, "On"}, {chorus_rate, 0.35}, {chorus_mix, 0.35},
        {reverb_size, 0.6}, {reverb_mix, 0.22},
        {volume, -7},
    }},
    {46, "Balkan Tuba", "Tuba", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_release, 0.15}, {pn_noise, 0},
        {reverb_size, 0.45}, {reverb_damp, 0.55}, {reverb_mix, 0.16},
        {volume, -4},
    }},
    {47, "Tuba Oom-Pah", "Tuba Staccato", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_release, 0.1}, {pn_noise, 0},
        {reverb_size, 0.4}, {reverb_mix, 0.1},
        {volume, -4},
    }},
    {48, "Trombone", "Trombone", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_release, 0.2}, {pn_noise, 0},
        {reverb_size, 0.45}, {reverb_damp, 0.55}, {reverb_mix, 0.16},
        {volume, -2},
    }},
    {49, "Kaval (Flute)", "Flute", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_release, 0.2}, {pn_noise, 0},
        {reverb_size, 0.6}, {reverb_mix, 0.3},
        {eq_on, "On"}, {eq_mid_freq, 900}, {eq_mid, 2}, {eq_high, -3},
        {volume, -4},
    }},
    {50, "Gaida (Bagpipe + Drones)", "Bagpipe 20260806", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_release, 0.3}, {pn_noise, 0},
        {reverb_size, 0.5},
        {volume, -4},
    }},
    {51, "Harmonika (Accordion)", "PRESET Button Accordion HN tuned", {
        {engine, "Sampler"}, {pn_bright, 0.85}, {pn_release, 0.12}, {pn_noise, 0},
        {reverb_size, 0.45}, {reverb_damp, 0.55}, {reverb_mix, 0.16},
        {volume, -4},
    }},
    {52, "Turbo Folk Lead", NO_SAMPLES, {
        {osc1_uni, 3},
        {osc2_oct, 1}, {osc2_level, 0.4}, {osc2_pw, 0.4},
        {cutoff, 5000}, {reso, 0.1}, {filt_env_amt, 0.15},
        {f_sustain, 0.6},
        {a_attack, 0.003}, {a_sustain, 0.9}, {a_release, 0.2},
        {lfo1_rate, 6.5},
        {m1_amt, 0.03},
        {m2_src, "LFO 1"}, {m2_dst, "Pitch"}, {m2_amt, 0.008},
        {chorus_on, "On"}, {chorus_mix, 0.25},
        {delay_on, "On"}, {delay_sync, "On"}, {delay_div, "1/8"}, {delay_fb, 0.3}, {delay_mix, 0.2},
        {reverb_mix, 0.25},
        {glide, 0.06}, {voice_mode, "Legato"},
    }},
    {53, "Bouzouki", NO_SAMPLES, {
        {osc2_wave, "Saw"}, {osc2_oct, 1}, {osc2_fine, 4}, {osc2_level, 0.7},
        {cutoff, 1500}, {reso, 0.2}, {filt_env_amt, 0.5}, {key_track, 0.8}, {filt_vel, 0.7},
        {f_attack, 0.001}, {f_decay, 0.25}, {f_sustain, 0.1},
        {a_attack, 0.001}, {a_decay, 1}, {a_sustain, 0}, {a_release, 0.3},
        {m1_amt, 0},
        {chorus_on, "On"}, {chorus_mix, 0.3},
        {reverb_size, 0.5}, {reverb_mix, 0.2},
        {volume, -3},
    }},
};
// clang-format on

} // namespace tavrin::factory
