/*
 * Numbers the parameters by their place in the enum, and that number is the index into `PARAMS`. A
 * row inserted here shifts all that follow, so the table must change at the same place. The enum
 * is unscoped, so an id serves as an index without a cast, while the namespace keeps short names
 * such as `drive` out of the way.
 */
#pragma once

#include <cstddef>

namespace tavrin {

/// The rows of `PARAMS` by name, in order.
namespace param {
// clang-format off
enum Id : std::size_t {
    // Oscillators
    osc1_wave, osc1_oct, osc1_semi, osc1_fine, osc1_level, osc1_pw, osc1_uni, osc1_detune,
    // Each oscillator has the same eleven rows in the same order: `osc1_wave` is 0, `osc2_wave` is
    // 11 and `osc3_wave` is 22.
    osc1_spread, osc1_table, osc1_wtpos, osc2_wave, osc2_oct, osc2_semi, osc2_fine, osc2_level,
    osc2_pw, osc2_uni, osc2_detune, osc2_spread, osc2_table, osc2_wtpos, osc3_wave, osc3_oct,
    osc3_semi, osc3_fine, osc3_level, osc3_pw, osc3_uni, osc3_detune, osc3_spread, osc3_table,
    osc3_wtpos,
    // Phase warp, FM and hard sync
    osc1_warp, osc1_warp_amt, osc2_warp, osc2_warp_amt, osc3_warp, osc3_warp_amt, osc1_fm,
    osc2_fm, osc2_sync, osc3_sync,
    // Mixer
    sub_level, sub_wave, noise_level, ring_mod,
    // Filters
    filt_type, cutoff, reso, drive, filt_env_amt, key_track, filt_vel, filt2_on, filt2_type,
    cutoff2, reso2, filt2_env_amt, filt2_key_track, filt_routing, filt_balance, oversample,
    // Filter and amplitude envelopes
    f_attack, f_decay, f_sustain, f_release, a_attack, a_decay, a_sustain, a_release, amp_vel,
    // LFOs
    lfo1_shape, lfo1_rate, lfo1_retrig, lfo2_shape, lfo2_rate, lfo2_retrig,
    // Modulation matrix
    m1_src, m1_dst, m1_amt, m2_src, m2_dst, m2_amt, m3_src, m3_dst, m3_amt, m4_src, m4_dst,
    // The `via` rows of slots 1 to 4 stand together after the other rows of those slots, while
    // slots 5 to 8 have theirs between source and destination. The rows of a slot therefore cannot
    // be computed from its number with one stride; `MOD_SLOT_ROWS` names them.
    m4_amt, m1_via, m2_via, m3_via, m4_via, m5_src, m5_via, m5_dst, m5_amt, m6_src, m6_via,
    m6_dst, m6_amt, m7_src, m7_via, m7_dst, m7_amt, m8_src, m8_via, m8_dst, m8_amt,
    // Macros and envelope 3
    macro1, macro2, macro3, macro4, e3_attack, e3_decay, e3_sustain, e3_release,
    // Drawn LFO shapes
    lfo1_smooth, lfo2_smooth, lfo1_p0, lfo1_p1, lfo1_p2, lfo1_p3, lfo1_p4, lfo1_p5, lfo1_p6,
    // The sixteen points of a shape are consecutive, so point n of the first LFO is `lfo1_p0 + n`.
    lfo1_p7, lfo1_p8, lfo1_p9, lfo1_p10, lfo1_p11, lfo1_p12, lfo1_p13, lfo1_p14, lfo1_p15,
    lfo2_p0, lfo2_p1, lfo2_p2, lfo2_p3, lfo2_p4, lfo2_p5, lfo2_p6, lfo2_p7, lfo2_p8, lfo2_p9,
    lfo2_p10, lfo2_p11, lfo2_p12, lfo2_p13, lfo2_p14, lfo2_p15,
    // Order of the effects
    fx_slot1, fx_slot2, fx_slot3, fx_slot4, fx_slot5, fx_slot6, fx_slot7, fx_slot8, fx_slot9,
    fx_slot10,
    // Effects and tempo sync
    phaser_on, phaser_rate, phaser_depth, phaser_fb, phaser_mix, flanger_on, flanger_rate,
    flanger_depth, flanger_fb, flanger_mix, crush_on, crush_bits, crush_down, crush_mix, eq_on,
    eq_low, eq_mid_freq, eq_mid, eq_high, comp_on, comp_thresh, comp_ratio, comp_attack,
    comp_release, comp_makeup, ott_on, ott_depth, ott_time, ott_up, ott_down, delay_sync,
    // The sync and division rows of the LFOs stand here, apart from their shape and rate.
    delay_div, reverb_predelay, lfo1_sync, lfo1_div, lfo2_sync, lfo2_div, dist_on, dist_drive,
    dist_tone, dist_mix, chorus_on, chorus_rate, chorus_depth, chorus_mix, delay_on, delay_time,
    delay_fb, delay_tone, delay_ping, delay_mix, reverb_on, reverb_size, reverb_damp,
    reverb_width, reverb_mix,
    // Arpeggiator and tempo
    arp_on, arp_mode, arp_rate, arp_oct, arp_gate, arp_swing, arp_latch, tempo,
    // Engine and pianos
    engine, pn_hardness, pn_decay, pn_bright, pn_detune, pn_stiff, pn_strike, pn_body, pn_width,
    pn_vel_curve, pn_release, pn_noise,
    // Tuning, master and voicing
    tuning, tuning_root, volume, glide, voice_mode, bend_range, voices,
};
// clang-format on
} // namespace param

using ParamId = param::Id;

// Relies on `voices` being the last id. A row added after it would not be counted.
inline constexpr std::size_t PARAM_COUNT = param::voices + 1;

} // namespace tavrin
