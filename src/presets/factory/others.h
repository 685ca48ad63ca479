/*
 * Builds compile-time tables of presets, one array for each category, where an entry gives a
 * number, a name, a sample set and a list of settings. All entries here pass NO_SAMPLES. Settings
 * start from the defaults and apply in order, so a row left out keeps its default and the last of
 * two settings for one row wins. An entry therefore shows only what it changes, and a new default
 * alters the presets that omit that row. Modulation slots spread over separate source, destination
 * and amount rows.
 */
#pragma once

#include "presets/factory/entry.h"

// The categories of only a few presets each.

namespace tavrin::factory {

// clang-format off
inline constexpr Entry INIT[] = {
    {1, "Init", NO_SAMPLES, {}},
};

// Both entries set a_sustain to 0, so a held note still dies away after a_decay. The leading
// numbers run across the category tables: 58 follows PAD's 57 and precedes 59 in BRASS.
inline constexpr Entry PLUCK[] = {
    {22, "OTT Future Pluck", NO_SAMPLES, {
        {osc1_uni, 7}, {osc1_detune, 0.35}, {osc1_spread, 1},
        {osc2_oct, 1}, {osc2_level, 0.3},
        {cutoff, 700}, {reso, 0.2}, {filt_env_amt, 0.6},
        {f_decay, 0.25}, {f_sustain, 0.05},
        {a_attack, 0.001}, {a_decay, 0.5}, {a_sustain, 0}, {a_release, 0.3},
        {delay_on, "On"}, {delay_sync, "On"},
        {reverb_predelay, 25}, {reverb_mix, 0.25},
        {ott_on, "On"}, {ott_depth, 0.6}, {ott_time, 0.4},
        {volume, -10},
    }},
    {58, "Glass Pluck", NO_SAMPLES, {
        {osc1_wave, "Pulse"}, {osc1_pw, 0.3},
        {osc2_wave, "Sine"}, {osc2_oct, 1}, {osc2_level, 0.5},
        {cutoff, 600}, {reso, 0.3}, {filt_env_amt, 0.6}, {key_track, 0.8}, {filt_vel, 0.6},
        {f_attack, 0.001}, {f_decay, 0.3}, {f_sustain, 0}, {f_release, 0.3},
        {a_attack, 0.001}, {a_decay, 0.7}, {a_sustain, 0}, {a_release, 0.6},
        {delay_on, "On"}, {delay_fb, 0.5}, {delay_mix, 0.3},
        {reverb_mix, 0.3},
    }},
};

// Slot 1 sets a source and an amount but no m1_dst, so the filter envelope goes to that row's
// default destination.
inline constexpr Entry BRASS[] = {
    {59, "Brass Stab", NO_SAMPLES, {
        {osc1_uni, 2},
        {osc2_wave, "Saw"}, {osc2_fine, 9}, {osc2_level, 0.7},
        {cutoff, 700}, {reso, 0.12}, {filt_env_amt, 0.5},
        {f_attack, 0.06}, {f_decay, 0.5}, {f_sustain, 0.45},
        {a_attack, 0.03}, {a_sustain, 0.85}, {a_release, 0.25},
        {m1_src, "Filt Env"}, {m1_amt, 0.004},
        {reverb_mix, 0.2},
    }},
};

// LFO 2 moves the wavetable position around osc1_wtpos through slot 2, so the lfo2 rows shape the
// timbre here.
inline constexpr Entry ARP[] = {
    {92, "Sync Arp", NO_SAMPLES, {
        {osc1_wave, "Wavetable"}, {osc1_table, "Sync"}, {osc1_wtpos, 0.35},
        {osc2_wave, "Saw"}, {osc2_fine, 9}, {osc2_level, 0.35},
        {cutoff, 1800}, {reso, 0.35}, {filt_env_amt, 0.45},
        {f_decay, 0.2}, {f_sustain, 0.1},
        {a_attack, 0.001}, {a_decay, 0.25}, {a_sustain, 0.3}, {a_release, 0.15},
        {lfo2_shape, "Sine"}, {lfo2_rate, 0.12},
        {m2_src, "LFO 2"}, {m2_dst, "Osc1 WT"}, {m2_amt, 0.4},
        {delay_on, "On"}, {delay_time, 363},
        {reverb_mix, 0.2},
        {arp_on, "On"}, {arp_mode, "Up/Down"}, {arp_oct, 2}, {arp_gate, 0.5}, {arp_swing, 0.24},
        {tempo, 124},
    }},
};

// Vocal Morph feeds LFO 2 to both wavetable positions with opposite signs, 0.45 and -0.35, so the
// oscillators move in contrary directions. FM Pluck sets filt_env_amt to 0 and sends the filter
// envelope to Osc1 WT, so f_decay and f_sustain shape the wavetable sweep, not the cutoff.
inline constexpr Entry WAVETABLE[] = {
    {89, "Vocal Morph", NO_SAMPLES, {
        {osc1_wave, "Wavetable"}, {osc1_uni, 3}, {osc1_detune, 0.25}, {osc1_table, "Vocal"},
        {osc1_wtpos, 0.3},
        {osc2_wave, "Wavetable"}, {osc2_oct, -1}, {osc2_level, 0.5}, {osc2_table, "Vocal"},
        {osc2_wtpos, 0.7},
        {filt_type, "LP12"}, {cutoff, 6000}, {filt_env_amt, 0.1},
        {a_attack, 0.25}, {a_sustain, 0.9}, {a_release, 1.2},
        {lfo2_rate, 0.2},
        {m2_src, "LFO 2"}, {m2_dst, "Osc1 WT"}, {m2_amt, 0.45},
        {m3_src, "LFO 2"}, {m3_dst, "Osc2 WT"}, {m3_amt, -0.35},
        {chorus_on, "On"},
        {reverb_mix, 0.3},
    }},
    {90, "FM Pluck", NO_SAMPLES, {
        {osc1_wave, "Wavetable"}, {osc1_table, "FM"}, {osc1_wtpos, 0.1},
        {cutoff, 9000}, {filt_env_amt, 0},
        {f_decay, 0.35}, {f_sustain, 0},
        {a_attack, 0.001}, {a_decay, 0.9}, {a_sustain, 0}, {a_release, 0.5},
        {m2_src, "Filt Env"}, {m2_dst, "Osc1 WT"}, {m2_amt, 0.7},
        {delay_on, "On"},
        {reverb_mix, 0.25},
    }},
    {91, "Fold Growl", NO_SAMPLES, {
        {osc1_wave, "Wavetable"}, {osc1_oct, -1}, {osc1_uni, 2}, {osc1_detune, 0.15},
        {osc1_table, "Fold"}, {osc1_wtpos, 0.2},
        {sub_level, 0.6}, {sub_wave, "Sine"},
        {cutoff, 2500}, {reso, 0.3}, {filt_env_amt, 0.2},
        {a_sustain, 1}, {a_release, 0.12},
        {lfo1_shape, "Tri"}, {lfo1_rate, 2}, {lfo1_retrig, "On"},
        {m2_src, "LFO 1"}, {m2_dst, "Osc1 WT"}, {m2_amt, 0.6},
        {reverb_on, "Off"},
        {glide, 0.05}, {voice_mode, "Legato"},
    }},
};

// With osc1_level at 0, noise feeds the band-pass filter. The filter attack of 4 outlasts the
// amplitude attack of 2, so the sweep goes on rising after the level has peaked.
inline constexpr Entry FX[] = {
    {88, "Noise Riser", NO_SAMPLES, {
        {osc1_level, 0},
        {noise_level, 1},
        {filt_type, "BP12"}, {cutoff, 200}, {reso, 0.6}, {filt_env_amt, 0.9}, {key_track, 0},
        {f_attack, 4}, {f_decay, 3}, {f_sustain, 1}, {f_release, 2},
        {a_attack, 2}, {a_sustain, 1}, {a_release, 2},
        {lfo1_shape, "S&H"}, {lfo1_rate, 12},
        {m1_src, "LFO 1"}, {m1_dst, "Pan"}, {m1_amt, 0.6},
        {delay_on, "On"}, {delay_mix, 0.3},
        {reverb_size, 0.95}, {reverb_mix, 0.45},
    }},
};
// clang-format on

} // namespace tavrin::factory
