#pragma once

#include "presets/factory/entry.h"

namespace tavrin::factory {

// clang-format off
inline constexpr Entry BASS[] = {
    {16, "Warp Growl Bass", NO_SAMPLES, {
        {osc1_wave, "Wavetable"}, {osc1_oct, -1}, {osc1_table, "Fold"}, {osc1_wtpos, 0.35},
        {osc1_warp, "Bend"}, {osc1_warp_amt, 0.3},
        {osc3_wave, "Sine"}, {osc3_oct, -2}, {osc3_fine, 0}, {osc3_level, 0.6},
        {cutoff, 2200}, {reso, 0.3}, {filt_env_amt, 0.15},
        {a_sustain, 1}, {a_release, 0.12},
        {lfo1_shape, "Tri"}, {lfo1_rate, 2}, {lfo1_retrig, "On"},
        {m2_src, "LFO 1"}, {m2_dst, "Osc1 Warp"}, {m2_amt, 0.45},
        {m3_src, "LFO 1"}, {m3_dst, "Osc1 WT"}, {m3_amt, 0.25},
        {dist_on, "On"}, {dist_drive, 0.4}, {dist_mix, 0.6},
        {reverb_on, "Off"},
        {glide, 0.05}, {voice_mode, "Legato"},
    }},
    {18, "Ladder Bass", NO_SAMPLES, {
        {osc1_oct, -1},
        {osc2_oct, -1}, {osc2_fine, -6}, {osc2_level, 0.5},
        {filt_type, "Ladder"}, {cutoff, 260}, {reso, 0.55}, {drive, 0.35}, {filt_env_amt, 0.55},
        {key_track, 0.4},
        {f_decay, 0.22}, {f_sustain, 0.15},
        {a_decay, 0.4}, {a_sustain, 0.85}, {a_release, 0.1},
        {reverb_on, "Off"},
        {volume, -4}, {glide, 0.04}, {voice_mode, "Legato"},
    }},
    {19, "Talking Bass", NO_SAMPLES, {
        {osc1_oct, -1}, {osc1_uni, 2}, {osc1_detune, 0.15},
        {sub_level, 0.5}, {sub_wave, "Sine"},
        {filt_type, "Formant"}, {cutoff, 400}, {reso, 0.45}, {filt_env_amt, 0}, {key_track, 0},
        {a_sustain, 1}, {a_release, 0.12},
        {lfo1_shape, "Tri"}, {lfo1_rate, 1.6}, {lfo1_retrig, "On"},
        {m2_src, "LFO 1"}, {m2_dst, "Cutoff"}, {m2_amt, 0.3},
        {dist_on, "On"}, {dist_mix, 0.4},
        {reverb_on, "Off"},
        {glide, 0.05}, {voice_mode, "Legato"},
    }},
    {54, "Analog Bass", NO_SAMPLES, {
        {osc1_oct, -1},
        {osc2_oct, -1}, {osc2_fine, -8}, {osc2_level, 0.6},
        {sub_level, 0.6},
        {cutoff, 320}, {reso, 0.35}, {drive, 0.35}, {filt_env_amt, 0.55},
        {f_decay, 0.25}, {f_sustain, 0.1},
        {a_decay, 0.5}, {a_sustain, 0.8}, {a_release, 0.12},
        {reverb_on, "Off"},
        {glide, 0.04}, {voice_mode, "Legato"},
    }},
    {55, "Acid Line", NO_SAMPLES, {
        {osc1_oct, -1},
        {cutoff, 260}, {reso, 0.82}, {drive, 0.5}, {filt_env_amt, 0.7}, {key_track, 0.3},
        {filt_vel, 0.8},
        {f_decay, 0.18}, {f_sustain, 0},
        {a_sustain, 0.6}, {a_release, 0.08},
        {dist_on, "On"}, {dist_drive, 0.25}, {dist_mix, 0.5},
        {delay_on, "On"}, {delay_time, 333}, {delay_fb, 0.45}, {delay_mix, 0.18},
        {reverb_on, "Off"},
        {glide, 0.07}, {voice_mode, "Legato"},
    }},
    {56, "Wobble Bass", NO_SAMPLES, {
        {osc1_oct, -1}, {osc1_uni, 3}, {osc1_detune, 0.25},
        {osc2_oct, -1}, {osc2_level, 0.6},
        {sub_level, 0.7}, {sub_wave, "Sine"},
        {cutoff, 180}, {reso, 0.55}, {drive, 0.6}, {filt_env_amt, 0}, {key_track, 0.2},
        {a_sustain, 1}, {a_release, 0.1},
        {lfo1_rate, 3}, {lfo1_retrig, "On"},
        {m1_src, "LFO 1"}, {m1_dst, "Cutoff"}, {m1_amt, 0.75},
        {dist_on, "On"}, {dist_drive, 0.45}, {dist_tone, 0.55}, {dist_mix, 0.7},
        {reverb_on, "Off"},
        {voice_mode, "Mono"},
    }},
    {94, "Deep Sub", NO_SAMPLES, {
        {osc1_wave, "Sine"}, {osc1_oct, -1},
        {osc2_wave, "Tri"}, {osc2_oct, -1}, {osc2_level, 0.3},
        {sub_level, 0.5}, {sub_wave, "Sine"},
        {filt_type, "LP12"}, {cutoff, 400}, {filt_env_amt, 0.1},
        {a_sustain, 1}, {a_release, 0.15},
        {reverb_on, "Off"},
        {glide, 0.08}, {voice_mode, "Legato"},
    }},
};
// clang-format on

} // namespace tavrin::factory
