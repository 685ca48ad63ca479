/*
 * Builds the table of all parameter rows at compile time, so that a ParamId serves directly as the
 * index of its row. An immediately called lambda assembles the array: stepped rows with named
 * entries go through a small helper that derives their range from the list of names, while the
 * other rows spell out kind, unit, range and default. The assertion at the end then proves that
 * position and id agree. That agreement is what step_index relies on when it reads
 * PARAMS[row].max, and ParamValues::defaults walks the same rows to fill in a value for each id.
 */
#pragma once

#include "params/choices.h"
#include "params/limits.h"
#include "params/param_info.h"

#include <array>

namespace tavrin {

/// Every parameter of the instrument. Hosts and preset files store values under these ids, so
/// rows are never renamed, reordered or removed.
inline constexpr std::array<ParamInfo, PARAM_COUNT> PARAMS = [] {
    using enum ParamKind;
    using namespace param;

    // Takes the parts of a choice row that differ from row to row and fixes the rest: kind Choice,
    // no unit, and a range that starts at 0. Since the range comes from the list itself, the two
    // cannot drift apart when a name is added. The default is a position in the list, counted from
    // 0, so the 2 of osc1_wave selects the third waveform name. It is written into the row as
    // given, without a check or a call to limit, so the caller must keep it a whole number below
    // the length of the list.
    const auto choice = [](ParamId row, std::string_view id, std::string_view name,
                           std::span<const std::string_view> choices, float default_index) {
        // The highest position is one less than the length: four names give 0..3, and limit turns
        // 3.6 into 4 and then clamps it to 3. The list must hold at least two names, since size()
        // is unsigned and would wrap on an empty list, and to_norm divides by max - min, which is
        // 0 for a single name. Adding a name at the end keeps plain values valid but moves
        // normalized ones: position 3 is 1.0 among four names and 0.75 among five. Inserting a
        // name in the middle changes what later stored positions mean.
        const auto last = static_cast<float>(choices.size() - 1);
        // The initializer goes by member order of ParamInfo, with the span of names last. That
        // span refers to the list and copies nothing, so the names must have static storage for
        // PARAMS to be a constant. Rows that are written out leave the span empty, so the name
        // loop in parse does nothing for them. On a row made here, parse accepts a name in any
        // ASCII case or a bare number as the position, while "50%" is refused because the row is
        // stepped.
        return ParamInfo{row, id, Choice, name, "", 0, last, default_index, choices};
    };

    // Kind and unit together decide scale and text. Log needs a minimum above zero, so a row that
    // reaches 0, such as glide, cannot use it; f_attack at 0.5 gives 0.001 * sqrt(10000) = 0.1 s.
    // A Linear row without a unit prints its place in the range, so delay_fb at 0.4 of 0..0.95
    // shows "42%". The runs macro1 to macro4, fx_slot1 to fx_slot10 and the steps of each LFO must
    // stay unbroken for consecutive_rows. The fx_slot defaults must name each effect once, as
    // fx_order falls back on them unchecked.
    return std::array<ParamInfo, PARAM_COUNT>{{
        // row, id, kind, label, unit, min, max, default

        // Oscillators
        choice(osc1_wave, "osc1_wave", "Wave", WAVEFORM_NAMES, 2),
        {osc1_oct, "osc1_oct", Int, "Octave", "", -3, 3, 0},
        {osc1_semi, "osc1_semi", Int, "Semi", "st", -12, 12, 0},
        {osc1_fine, "osc1_fine", Bipolar, "Fine", "ct", -100, 100, 0},
        {osc1_level, "osc1_level", Linear, "Level", "", 0, 1, 0.8F},
        {osc1_pw, "osc1_pw", Linear, "PW", "", 0.05F, 0.95F, 0.5F},
        {osc1_uni, "osc1_uni", Int, "Unison", "", 1, 7, 1},
        {osc1_detune, "osc1_detune", Linear, "Detune", "", 0, 1, 0.2F},
        {osc1_spread, "osc1_spread", Linear, "Spread", "", 0, 1, 0.5F},
        choice(osc1_table, "osc1_table", "Table", TABLE_NAMES, 0),
        {osc1_wtpos, "osc1_wtpos", Linear, "WT Pos", "", 0, 1, 0},
        choice(osc2_wave, "osc2_wave", "Wave", WAVEFORM_NAMES, 3),
        {osc2_oct, "osc2_oct", Int, "Octave", "", -3, 3, 0},
        {osc2_semi, "osc2_semi", Int, "Semi", "st", -12, 12, 0},
        {osc2_fine, "osc2_fine", Bipolar, "Fine", "ct", -100, 100, 7},
        {osc2_level, "osc2_level", Linear, "Level", "", 0, 1, 0},
        {osc2_pw, "osc2_pw", Linear, "PW", "", 0.05F, 0.95F, 0.5F},
        {osc2_uni, "osc2_uni", Int, "Unison", "", 1, 7, 1},
        {osc2_detune, "osc2_detune", Linear, "Detune", "", 0, 1, 0.2F},
        {osc2_spread, "osc2_spread", Linear, "Spread", "", 0, 1, 0.5F},
        choice(osc2_table, "osc2_table", "Table", TABLE_NAMES, 1),
        {osc2_wtpos, "osc2_wtpos", Linear, "WT Pos", "", 0, 1, 0},
        choice(osc3_wave, "osc3_wave", "Wave", WAVEFORM_NAMES, 2),
        {osc3_oct, "osc3_oct", Int, "Octave", "", -3, 3, -1},
        {osc3_semi, "osc3_semi", Int, "Semi", "st", -12, 12, 0},
        {osc3_fine, "osc3_fine", Bipolar, "Fine", "ct", -100, 100, -5},
        {osc3_level, "osc3_level", Linear, "Level", "", 0, 1, 0},
        {osc3_pw, "osc3_pw", Linear, "PW", "", 0.05F, 0.95F, 0.5F},
        {osc3_uni, "osc3_uni", Int, "Unison", "", 1, 7, 1},
        {osc3_detune, "osc3_detune", Linear, "Detune", "", 0, 1, 0.2F},
        {osc3_spread, "osc3_spread", Linear, "Spread", "", 0, 1, 0.5F},
        choice(osc3_table, "osc3_table", "Table", TABLE_NAMES, 2),
        {osc3_wtpos, "osc3_wtpos", Linear, "WT Pos", "", 0, 1, 0},

        // Phase warp, FM and hard sync
        choice(osc1_warp, "osc1_warp", "Warp", WARP_NAMES, 0),
        {osc1_warp_amt, "osc1_warp_amt", Linear, "Warp Amt", "", 0, 1, 0},
        choice(osc2_warp, "osc2_warp", "Warp", WARP_NAMES, 0),
        {osc2_warp_amt, "osc2_warp_amt", Linear, "Warp Amt", "", 0, 1, 0},
        choice(osc3_warp, "osc3_warp", "Warp", WARP_NAMES, 0),
        {osc3_warp_amt, "osc3_warp_amt", Linear, "Warp Amt", "", 0, 1, 0},
        {osc1_fm, "osc1_fm", Linear, "FM 2>1", "", 0, 1, 0},
        {osc2_fm, "osc2_fm", Linear, "FM 3>2", "", 0, 1, 0},
        choice(osc2_sync, "osc2_sync", "Sync", SWITCH_NAMES, 0),
        choice(osc3_sync, "osc3_sync", "Sync", SWITCH_NAMES, 0),

        // Mixer
        {sub_level, "sub_level", Linear, "Sub", "", 0, 1, 0},
        choice(sub_wave, "sub_wave", "Sub Wave", SUB_WAVE_NAMES, 0),
        {noise_level, "noise_level", Linear, "Noise", "", 0, 1, 0},
        {ring_mod, "ring_mod", Linear, "Ring", "", 0, 1, 0},

        // Filters
        choice(filt_type, "filt_type", "Type", FILTER_TYPE_NAMES, 0),
        {cutoff, "cutoff", Log, "Cutoff", "Hz", LOWEST_CUTOFF, HIGHEST_CUTOFF, 2400},
        {reso, "reso", Linear, "Reso", "", 0, 1, 0.25F},
        {drive, "drive", Linear, "Drive", "", 0, 1, 0.1F},
        {filt_env_amt, "filt_env_amt", Bipolar, "Env Amt", "", -1, 1, 0.35F},
        {key_track, "key_track", Linear, "Key Trk", "", 0, 1, 0.5F},
        {filt_vel, "filt_vel", Linear, "Vel", "", 0, 1, 0.2F},
        choice(filt2_on, "filt2_on", "Filter 2", SWITCH_NAMES, 0),
        choice(filt2_type, "filt2_type", "Type", FILTER_TYPE_NAMES, 3),
        {cutoff2, "cutoff2", Log, "Cutoff", "Hz", LOWEST_CUTOFF, HIGHEST_CUTOFF, 300},
        {reso2, "reso2", Linear, "Reso", "", 0, 1, 0.15F},
        {filt2_env_amt, "filt2_env_amt", Bipolar, "Env Amt", "", -1, 1, 0},
        {filt2_key_track, "filt2_key_track", Linear, "Key Trk", "", 0, 1, 0.5F},
        choice(filt_routing, "filt_routing", "Routing", ROUTING_NAMES, 0),
        {filt_balance, "filt_balance", Linear, "Balance", "", 0, 1, 0.5F},
        choice(oversample, "oversample", "Oversampling", OVERSAMPLING_NAMES, 1),

        // Filter and amplitude envelopes
        {f_attack, "f_attack", Log, "Attack", "s", 0.001F, 10, 0.005F},
        {f_decay, "f_decay", Log, "Decay", "s", 0.001F, 10, 0.4F},
        {f_sustain, "f_sustain", Linear, "Sustain", "", 0, 1, 0.2F},
        {f_release, "f_release", Log, "Release", "s", 0.001F, 10, 0.4F},
        {a_attack, "a_attack", Log, "Attack", "s", 0.001F, 10, 0.004F},
        {a_decay, "a_decay", Log, "Decay", "s", 0.001F, 10, 0.3F},
        {a_sustain, "a_sustain", Linear, "Sustain", "", 0, 1, 0.75F},
        {a_release, "a_release", Log, "Release", "s", 0.001F, 10, 0.35F},
        {amp_vel, "amp_vel", Linear, "Vel", "", 0, 1, 0.5F},

        // LFOs
        choice(lfo1_shape, "lfo1_shape", "Shape", LFO_SHAPE_NAMES, 0),
        {lfo1_rate, "lfo1_rate", Log, "Rate", "Hz", 0.02F, 30, 5},
        choice(lfo1_retrig, "lfo1_retrig", "Retrig", SWITCH_NAMES, 0),
        choice(lfo2_shape, "lfo2_shape", "Shape", LFO_SHAPE_NAMES, 1),
        {lfo2_rate, "lfo2_rate", Log, "Rate", "Hz", 0.02F, 30, 0.3F},
        choice(lfo2_retrig, "lfo2_retrig", "Retrig", SWITCH_NAMES, 0),

        // Modulation matrix
        choice(m1_src, "m1_src", "Source", MOD_SOURCE_NAMES, 9),
        choice(m1_dst, "m1_dst", "Dest", MOD_DEST_NAMES, 1),
        {m1_amt, "m1_amt", Bipolar, "Amount", "", -1, 1, 0.025F},
        choice(m2_src, "m2_src", "Source", MOD_SOURCE_NAMES, 0),
        choice(m2_dst, "m2_dst", "Dest", MOD_DEST_NAMES, 0),
        {m2_amt, "m2_amt", Bipolar, "Amount", "", -1, 1, 0},
        choice(m3_src, "m3_src", "Source", MOD_SOURCE_NAMES, 0),
        choice(m3_dst, "m3_dst", "Dest", MOD_DEST_NAMES, 0),
        {m3_amt, "m3_amt", Bipolar, "Amount", "", -1, 1, 0},
        choice(m4_src, "m4_src", "Source", MOD_SOURCE_NAMES, 0),
        choice(m4_dst, "m4_dst", "Dest", MOD_DEST_NAMES, 0),
        {m4_amt, "m4_amt", Bipolar, "Amount", "", -1, 1, 0},
        choice(m1_via, "m1_via", "Via", MOD_SOURCE_NAMES, 0),
        choice(m2_via, "m2_via", "Via", MOD_SOURCE_NAMES, 0),
        choice(m3_via, "m3_via", "Via", MOD_SOURCE_NAMES, 0),
        choice(m4_via, "m4_via", "Via", MOD_SOURCE_NAMES, 0),
        choice(m5_src, "m5_src", "Source", MOD_SOURCE_NAMES, 0),
        choice(m5_via, "m5_via", "Via", MOD_SOURCE_NAMES, 0),
        choice(m5_dst, "m5_dst", "Dest", MOD_DEST_NAMES, 0),
        {m5_amt, "m5_amt", Bipolar, "Amount", "", -1, 1, 0},
        choice(m6_src, "m6_src", "Source", MOD_SOURCE_NAMES, 0),
        choice(m6_via, "m6_via", "Via", MOD_SOURCE_NAMES, 0),
        choice(m6_dst, "m6_dst", "Dest", MOD_DEST_NAMES, 0),
        {m6_amt, "m6_amt", Bipolar, "Amount", "", -1, 1, 0},
        choice(m7_src, "m7_src", "Source", MOD_SOURCE_NAMES, 0),
        choice(m7_via, "m7_via", "Via", MOD_SOURCE_NAMES, 0),
        choice(m7_dst, "m7_dst", "Dest", MOD_DEST_NAMES, 0),
        {m7_amt, "m7_amt", Bipolar, "Amount", "", -1, 1, 0},
        choice(m8_src, "m8_src", "Source", MOD_SOURCE_NAMES, 0),
        choice(m8_via, "m8_via", "Via", MOD_SOURCE_NAMES, 0),
        choice(m8_dst, "m8_dst", "Dest", MOD_DEST_NAMES, 0),
        {m8_amt, "m8_amt", Bipolar, "Amount", "", -1, 1, 0},

        // Macros and envelope 3
        {macro1, "macro1", Linear, "Macro 1", "", 0, 1, 0},
        {macro2, "macro2", Linear, "Macro 2", "", 0, 1, 0},
        {macro3, "macro3", Linear, "Macro 3", "", 0, 1, 0},
        {macro4, "macro4", Linear, "Macro 4", "", 0, 1, 0},
        {e3_attack, "e3_attack", Log, "Attack", "s", 0.001F, 10, 0.2F},
        {e3_decay, "e3_decay", Log, "Decay", "s", 0.001F, 10, 0.8F},
        {e3_sustain, "e3_sustain", Linear, "Sustain", "", 0, 1, 0},
        {e3_release, "e3_release", Log, "Release", "s", 0.001F, 10, 0.5F},

        // Drawn LFO shapes
        choice(lfo1_smooth, "lfo1_smooth", "Smooth", SWITCH_NAMES, 1),
        choice(lfo2_smooth, "lfo2_smooth", "Smooth", SWITCH_NAMES, 0),
        {lfo1_p0, "lfo1_p0", Bipolar, "Step 1", "", -1, 1, 0},
        {lfo1_p1, "lfo1_p1", Bipolar, "Step 2", "", -1, 1, 0.383F},
        {lfo1_p2, "lfo1_p2", Bipolar, "Step 3", "", -1, 1, 0.707F},
        {lfo1_p3, "lfo1_p3", Bipolar, "Step 4", "", -1, 1, 0.924F},
        {lfo1_p4, "lfo1_p4", Bipolar, "Step 5", "", -1, 1, 1},
        {lfo1_p5, "lfo1_p5", Bipolar, "Step 6", "", -1, 1, 0.924F},
        {lfo1_p6, "lfo1_p6", Bipolar, "Step 7", "", -1, 1, 0.707F},
        {lfo1_p7, "lfo1_p7", Bipolar, "Step 8", "", -1, 1, 0.383F},
        {lfo1_p8, "lfo1_p8", Bipolar, "Step 9", "", -1, 1, 0},
        {lfo1_p9, "lfo1_p9", Bipolar, "Step 10", "", -1, 1, -0.383F},
        {lfo1_p10, "lfo1_p10", Bipolar, "Step 11", "", -1, 1, -0.707F},
        {lfo1_p11, "lfo1_p11", Bipolar, "Step 12", "", -1, 1, -0.924F},
        {lfo1_p12, "lfo1_p12", Bipolar, "Step 13", "", -1, 1, -1},
        {lfo1_p13, "lfo1_p13", Bipolar, "Step 14", "", -1, 1, -0.924F},
        {lfo1_p14, "lfo1_p14", Bipolar, "Step 15", "", -1, 1, -0.707F},
        {lfo1_p15, "lfo1_p15", Bipolar, "Step 16", "", -1, 1, -0.383F},
        {lfo2_p0, "lfo2_p0", Bipolar, "Step 1", "", -1, 1, 1},
        {lfo2_p1, "lfo2_p1", Bipolar, "Step 2", "", -1, 1, -0.5F},
        {lfo2_p2, "lfo2_p2", Bipolar, "Step 3", "", -1, 1, 0.25F},
        {lfo2_p3, "lfo2_p3", Bipolar, "Step 4", "", -1, 1, -1},
        {lfo2_p4, "lfo2_p4", Bipolar, "Step 5", "", -1, 1, 0.75F},
        {lfo2_p5, "lfo2_p5", Bipolar, "Step 6", "", -1, 1, 0},
        {lfo2_p6, "lfo2_p6", Bipolar, "Step 7", "", -1, 1, -0.25F},
        {lfo2_p7, "lfo2_p7", Bipolar, "Step 8", "", -1, 1, 0.5F},
        {lfo2_p8, "lfo2_p8", Bipolar, "Step 9", "", -1, 1, -1},
        {lfo2_p9, "lfo2_p9", Bipolar, "Step 10", "", -1, 1, 0.5F},
        {lfo2_p10, "lfo2_p10", Bipolar, "Step 11", "", -1, 1, -0.25F},
        {lfo2_p11, "lfo2_p11", Bipolar, "Step 12", "", -1, 1, 1},
        {lfo2_p12, "lfo2_p12", Bipolar, "Step 13", "", -1, 1, -0.75F},
        {lfo2_p13, "lfo2_p13", Bipolar, "Step 14", "", -1, 1, 0},
        {lfo2_p14, "lfo2_p14", Bipolar, "Step 15", "", -1, 1, 0.25F},
        {lfo2_p15, "lfo2_p15", Bipolar, "Step 16", "", -1, 1, -0.5F},

        // Order of the effects
        choice(fx_slot1, "fx_slot1", "FX Slot 1", FX_NAMES, 0),
        choice(fx_slot2, "fx_slot2", "FX Slot 2", FX_NAMES, 4),
        choice(fx_slot3, "fx_slot3", "FX Slot 3", FX_NAMES, 2),
        choice(fx_slot4, "fx_slot4", "FX Slot 4", FX_NAMES, 3),
        choice(fx_slot5, "fx_slot5", "FX Slot 5", FX_NAMES, 1),
        choice(fx_slot6, "fx_slot6", "FX Slot 6", FX_NAMES, 5),
        choice(fx_slot7, "fx_slot7", "FX Slot 7", FX_NAMES, 6),
        choice(fx_slot8, "fx_slot8", "FX Slot 8", FX_NAMES, 7),
        choice(fx_slot9, "fx_slot9", "FX Slot 9", FX_NAMES, 9),
        choice(fx_slot10, "fx_slot10", "FX Slot 10", FX_NAMES, 8),

        // Effects and tempo sync
        choice(phaser_on, "phaser_on", "Phaser", SWITCH_NAMES, 0),
        {phaser_rate, "phaser_rate", Log, "Rate", "Hz", 0.02F, 8, 0.3F},
        {phaser_depth, "phaser_depth", Linear, "Depth", "", 0, 1, 0.7F},
        {phaser_fb, "phaser_fb", Linear, "Feedback", "", 0, 1, 0.5F},
        {phaser_mix, "phaser_mix", Linear, "Mix", "", 0, 1, 0.6F},
        choice(flanger_on, "flanger_on", "Flanger", SWITCH_NAMES, 0),
        {flanger_rate, "flanger_rate", Log, "Rate", "Hz", 0.02F, 8, 0.2F},
        {flanger_depth, "flanger_depth", Linear, "Depth", "", 0, 1, 0.6F},
        {flanger_fb, "flanger_fb", Bipolar, "Feedback", "", -1, 1, 0.5F},
        {flanger_mix, "flanger_mix", Linear, "Mix", "", 0, 1, 0.5F},
        choice(crush_on, "crush_on", "Crusher", SWITCH_NAMES, 0),
        {crush_bits, "crush_bits", Linear, "Bits", "bit", 1, 16, 8},
        {crush_down, "crush_down", Log, "Downsample", "x", 1, 32, 4},
        {crush_mix, "crush_mix", Linear, "Mix", "", 0, 1, 1},
        choice(eq_on, "eq_on", "EQ", SWITCH_NAMES, 0),
        {eq_low, "eq_low", Bipolar, "Low", "dB", -15, 15, 0},
        {eq_mid_freq, "eq_mid_freq", Log, "Mid Freq", "Hz", 200, 8000, 1000},
        {eq_mid, "eq_mid", Bipolar, "Mid", "dB", -15, 15, 0},
        {eq_high, "eq_high", Bipolar, "High", "dB", -15, 15, 0},
        choice(comp_on, "comp_on", "Compressor", SWITCH_NAMES, 0),
        {comp_thresh, "comp_thresh", Linear, "Threshold", "dB", -60, 0, -18},
        {comp_ratio, "comp_ratio", Log, "Ratio", ":1", 1, 20, 4},
        {comp_attack, "comp_attack", Log, "Attack", "ms", 0.1F, 100, 5},
        {comp_release, "comp_release", Log, "Release", "ms", 10, 1000, 120},
        {comp_makeup, "comp_makeup", Linear, "Makeup", "dB", 0, 24, 3},
        choice(ott_on, "ott_on", "OTT", SWITCH_NAMES, 0),
        {ott_depth, "ott_depth", Linear, "Depth", "", 0, 1, 0.5F},
        {ott_time, "ott_time", Linear, "Time", "", 0, 1, 0.5F},
        {ott_up, "ott_up", Linear, "Upward", "", 0, 1, 1},
        {ott_down, "ott_down", Linear, "Downward", "", 0, 1, 1},
        choice(delay_sync, "delay_sync", "Sync", SWITCH_NAMES, 0),
        choice(delay_div, "delay_div", "Division", DIVISION_NAMES, 10),
        {reverb_predelay, "reverb_predelay", Linear, "Predelay", "ms", 0, 200, 12},
        choice(lfo1_sync, "lfo1_sync", "Sync", SWITCH_NAMES, 0),
        choice(lfo1_div, "lfo1_div", "Division", DIVISION_NAMES, 6),
        choice(lfo2_sync, "lfo2_sync", "Sync", SWITCH_NAMES, 0),
        choice(lfo2_div, "lfo2_div", "Division", DIVISION_NAMES, 2),
        choice(dist_on, "dist_on", "Distortion", SWITCH_NAMES, 0),
        {dist_drive, "dist_drive", Linear, "Drive", "", 0, 1, 0.3F},
        {dist_tone, "dist_tone", Linear, "Tone", "", 0, 1, 0.7F},
        {dist_mix, "dist_mix", Linear, "Mix", "", 0, 1, 1},
        choice(chorus_on, "chorus_on", "Chorus", SWITCH_NAMES, 0),
        {chorus_rate, "chorus_rate", Log, "Rate", "Hz", 0.05F, 5, 0.6F},
        {chorus_depth, "chorus_depth", Linear, "Depth", "", 0, 1, 0.5F},
        {chorus_mix, "chorus_mix", Linear, "Mix", "", 0, 1, 0.5F},
        choice(delay_on, "delay_on", "Delay", SWITCH_NAMES, 0),
        {delay_time, "delay_time", Log, "Time", "ms", 10, 2000, 375},
        {delay_fb, "delay_fb", Linear, "Feedback", "", 0, 0.95F, 0.4F},
        {delay_tone, "delay_tone", Linear, "Tone", "", 0, 1, 0.6F},
        choice(delay_ping, "delay_ping", "Ping-Pong", SWITCH_NAMES, 1),
        {delay_mix, "delay_mix", Linear, "Mix", "", 0, 1, 0.25F},
        choice(reverb_on, "reverb_on", "Reverb", SWITCH_NAMES, 1),
        {reverb_size, "reverb_size", Linear, "Size", "", 0, 1, 0.7F},
        {reverb_damp, "reverb_damp", Linear, "Damp", "", 0, 1, 0.5F},
        {reverb_width, "reverb_width", Linear, "Width", "", 0, 1, 1},
        {reverb_mix, "reverb_mix", Linear, "Mix", "", 0, 1, 0.18F},

        // Arpeggiator and tempo
        choice(arp_on, "arp_on", "Arp", SWITCH_NAMES, 0),
        choice(arp_mode, "arp_mode", "Mode", ARP_MODE_NAMES, 0),
        choice(arp_rate, "arp_rate", "Rate", ARP_RATE_NAMES, 3),
        {arp_oct, "arp_oct", Int, "Octaves", "", 1, 4, 1},
        {arp_gate, "arp_gate", Linear, "Gate", "", 0.05F, 1, 0.6F},
        {arp_swing, "arp_swing", Linear, "Swing", "", 0, 1, 0},
        choice(arp_latch, "arp_latch", "Latch", SWITCH_NAMES, 0),
        {tempo, "tempo", Linear, "Tempo", "BPM", 40, 240, 120},

        // Engine and pianos
        choice(engine, "engine", "Engine", ENGINE_NAMES, 0),
        {pn_hardness, "pn_hardness", Linear, "Hammer", "", 0, 1, 0.5F},
        {pn_decay, "pn_decay", Log, "Sustain", "x", 0.25F, 3, 1},
        {pn_bright, "pn_bright", Linear, "Tone", "", 0, 1, 0.6F},
        {pn_detune, "pn_detune", Linear, "Unison", "", 0, 1, 0.35F},
        {pn_stiff, "pn_stiff", Linear, "Stiffness", "", 0, 1, 0.5F},
        {pn_strike, "pn_strike", Linear, "Strike Pos", "", 0, 1, 0.45F},
        {pn_body, "pn_body", Linear, "Body", "", 0, 1, 0.4F},
        {pn_width, "pn_width", Linear, "Width", "", 0, 1, 0.7F},
        {pn_vel_curve, "pn_vel_curve", Linear, "Vel Curve", "", 0, 1, 0.4F},
        {pn_release, "pn_release", Log, "Damper", "s", 0.03F, 1.5F, 0.18F},
        {pn_noise, "pn_noise", Linear, "Mech Noise", "", 0, 1, 0.35F},

        // Tuning, master and voicing
        choice(tuning, "tuning", "Tuning", TUNING_NAMES, 0),
        choice(tuning_root, "tuning_root", "Tuning Root", ROOT_NAMES, 0),
        {volume, "volume", Linear, "Volume", "dB", -60, 6, -8},
        {glide, "glide", Linear, "Glide", "s", 0, 2, 0},
        choice(voice_mode, "voice_mode", "Mode", VOICE_MODE_NAMES, 0),
        {bend_range, "bend_range", Int, "Bend", "st", 1, 24, 2},
        {voices, "voices", Int, "Voices", "", 1, SYNTH_VOICES, SYNTH_VOICES},
    }};
}();

// Code that indexes PARAMS by id would otherwise read a neighbour's limits without any sign of it:
// with cutoff and reso swapped, PARAMS[cutoff].max would be 1. The check runs during compilation
// and costs nothing at run time. It also catches a table that is too short, because std::array
// fills the missing tail with zeroed rows, whose row of 0 does not match a later position. A table
// with too many rows fails earlier, at the array initializer. A new parameter therefore needs its
// id, the count and its row to be changed together.
static_assert(
    [] {
        // Holds the place that the next row should claim, starting at 0 because ids double as
        // array indices. The range-based loop gives no index of its own, so this counter moves
        // along with it, one step for each row. The post-increment in the comparison hands over
        // the old value and then advances: the first row is compared with 0, the second with 1. If
        // the rows at 1 and 2 were swapped, the second comparison would be 2 against 1 and the
        // check would stop there.
        std::size_t position = 0;
        // Only the row member is compared. The id string beside it is not, so a row copied from
        // another one needs its string changed by hand, or two parameters would carry the same
        // name for hosts and preset files. The same goes for label, unit, range and default, which
        // pass unseen here: a minimum of 0 on a Log row would compile and then break from_norm and
        // to_norm, which divide by the minimum.
        for (const ParamInfo& info : PARAMS)
            if (info.row != position++) return false;
        // Reached after all PARAM_COUNT rows matched their positions, which also means that no id
        // occurs twice and none is left out. ParamValues::defaults gains from this too: it starts
        // from zeros and writes values[info.row] for each row, so with every id present once, each
        // entry receives its own default and no zero is left behind by accident.
        return true;
    }(),
    "PARAMS must list its rows in the order of param::Id");

} // namespace tavrin
