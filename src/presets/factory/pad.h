#pragma once

#include "presets/factory/entry.h"

namespace tavrin::factory {

// clang-format off
inline constexpr Entry PAD[] = {
    {13, "Drawn Gate Pad", NO_SAMPLES, {
        {osc1_uni, 5}, {osc1_detune, 0.3}, {osc1_spread, 1},
        {osc2_wave, "Wavetable"}, {osc2_level, 0.5}, {osc2_uni, 3}, {osc2_table, "Vocal"},
        {osc2_wtpos, 0.3},
        {cutoff, 1800}, {filt_env_amt, 0.15},
        {a_attack, 0.05}, {a_sustain, 1}, {a_release, 0.6},
        {e3_attack, 0.8}, {e3_decay, 2}, {e3_sustain, 0.2},
        {lfo1_shape, "Draw"}, {lfo1_rate, 2}, {lfo1_retrig, "On"}, {lfo1_smooth, "Off"},
        {lfo1_p0, 1}, {lfo1_p1, 0.2}, {lfo1_p2, 1}, {lfo1_p3, -1}, {lfo1_p4, 0.6}, {lfo1_p5, -1},
        {lfo1_p6, 1}, {lfo1_p7, -1}, {lfo1_p8, 1}, {lfo1_p9, 0.3}, {lfo1_p10, -1}, {lfo1_p11, 1},
        {lfo1_p12, 0.8}, {lfo1_p13, -1}, {lfo1_p14, 0.5}, {lfo1_p15, -1},
        {m1_src, "LFO 1"}, {m1_dst, "Amp"}, {m1_amt, 0.45},
        {m2_src, "LFO 1"}, {m2_dst, "Cutoff"}, {m2_amt, 0.15},
        {m3_src, "Macro 1"}, {m3_dst, "Cutoff"}, {m3_amt, 0.5},
        {m4_src, "Macro 1"}, {m4_dst, "Osc2 WT"}, {m4_amt, 0.6},
        {m5_src, "Env 3"}, {m5_dst, "Cutoff"}, {m5_amt, 0.25},
        {m6_src, "LFO1·MW"}, {m6_dst, "Pitch"}, {m6_amt, 0.02},
        {macro1, 0.3},
        {chorus_on, "On"},
        {reverb_size, 0.85}, {reverb_mix, 0.32},
    }},
    {21, "Dual Filter Pad", NO_SAMPLES, {
        {osc1_uni, 5}, {osc1_detune, 0.35}, {osc1_spread, 1},
        {osc2_level, 0.6}, {osc2_uni, 3}, {osc2_spread, 1},
        {cutoff, 900}, {reso, 0.2}, {filt_env_amt, 0.15},
        {filt2_on, "On"}, {filt2_type, "BP12"}, {cutoff2, 2200}, {reso2, 0.55},
        {filt_routing, "Parallel"},
        {a_attack, 0.9}, {a_sustain, 0.9}, {a_release, 2},
        {lfo1_rate, 0.12},
        {lfo2_rate, 0.07},
        {m2_src, "LFO 1"}, {m2_dst, "Cutoff 2"}, {m2_amt, 0.35},
        {m3_src, "LFO 2"}, {m3_dst, "Filt Bal"}, {m3_amt, 0.4},
        {chorus_on, "On"}, {chorus_mix, 0.4},
        {reverb_size, 0.9}, {reverb_mix, 0.35},
    }},
    {23, "Phased Strings", NO_SAMPLES, {
        {osc1_uni, 5}, {osc1_detune, 0.3}, {osc1_spread, 1},
        {osc2_wave, "Saw"}, {osc2_oct, -1}, {osc2_level, 0.5},
        {cutoff, 3000}, {reso, 0.1}, {filt_env_amt, 0.1},
        {a_attack, 0.6}, {a_sustain, 0.9}, {a_release, 1.5},
        {phaser_on, "On"}, {phaser_rate, 0.15}, {phaser_depth, 0.8}, {phaser_fb, 0.6},
        {phaser_mix, 0.8},
        {reverb_predelay, 40}, {reverb_size, 0.85}, {reverb_mix, 0.32},
        {eq_on, "On"}, {eq_low, -3}, {eq_high, 3},
    }},
    {57, "Velvet Pad", NO_SAMPLES, {
        {osc1_uni, 5}, {osc1_detune, 0.35}, {osc1_spread, 1},
        {osc2_wave, "Tri"}, {osc2_oct, 1}, {osc2_level, 0.6}, {osc2_uni, 3}, {osc2_spread, 1},
        {cutoff, 1400}, {reso, 0.2}, {filt_env_amt, 0.3},
        {f_attack, 1.2}, {f_decay, 2.5}, {f_sustain, 0.5}, {f_release, 2},
        {a_attack, 0.9}, {a_decay, 1.5}, {a_sustain, 0.85}, {a_release, 2.6},
        {lfo2_rate, 0.15},
        {m1_src, "LFO 2"}, {m1_dst, "Cutoff"}, {m1_amt, 0.12},
        {m2_src, "LFO 1"}, {m2_dst, "Osc1 PW"},
        {chorus_on, "On"}, {chorus_mix, 0.6},
        {reverb_size, 0.9}, {reverb_mix, 0.38},
    }},
    {87, "PWM Strings", NO_SAMPLES, {
        {osc1_wave, "Pulse"}, {osc1_uni, 3}, {osc1_detune, 0.25},
        {osc2_oct, -1}, {osc2_level, 0.7},
        {cutoff, 3200}, {reso, 0.1}, {filt_env_amt, 0.1},
        {a_attack, 0.35}, {a_sustain, 0.9}, {a_release, 1.2},
        {lfo1_shape, "Tri"}, {lfo1_rate, 0.4},
        {lfo2_shape, "Sine"}, {lfo2_rate, 0.27},
        {m1_src, "LFO 1"}, {m1_dst, "Osc1 PW"}, {m1_amt, 0.7},
        {m2_src, "LFO 2"}, {m2_dst, "Osc2 PW"}, {m2_amt, 0.6},
        {chorus_on, "On"},
        {reverb_mix, 0.3},
    }},
};
// clang-format on

} // namespace tavrin::factory
