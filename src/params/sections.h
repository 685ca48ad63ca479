/*
 * Groups parameter ids by instrument part, so that code can loop over oscillators, filters or
 * slots instead of naming each row. The tables hold ids, not values: a reader picks an entry by
 * position and then looks up the value or the ParamInfo under that id. Entries are filled by
 * position, so member order in a struct and argument order in its table must change together.
 */
#pragma once

#include "params/choices.h"
#include "params/ids.h"

#include <array>

// The rows of the sections that the instrument has several of, for code that treats them alike.

namespace tavrin {

inline constexpr std::size_t OSC_COUNT = 3;
inline constexpr std::size_t FILTER_COUNT = 2;
inline constexpr std::size_t ENV_COUNT = 3;
inline constexpr std::size_t LFO_COUNT = 2;
// Sizes both the steps array and the run that consecutive_rows counts off. Above 16, the run from
// lfo1_p0 would go past lfo1_p15 into lfo2_p0, which follows it in PARAMS.
inline constexpr std::size_t LFO_STEP_COUNT = 16;
inline constexpr std::size_t MOD_SLOT_COUNT = 8;
inline constexpr std::size_t MACRO_COUNT = 4;
inline constexpr std::size_t OTT_BAND_COUNT = 3;

/// Positions in `ENV_ROWS` and in every other list of the three envelopes.
inline constexpr std::size_t FILT_ENV = 0;
// These positions must match the order of the entries in ENV_ROWS, where the a_ rows stand second.
inline constexpr std::size_t AMP_ENV = 1;
inline constexpr std::size_t ENV3 = 2;

struct OscRows {
    ParamId wave, oct, semi, fine, level, pw, uni, detune, spread, table, wtpos, warp, warp_amt;
};

struct FilterRows {
    ParamId type, cutoff, reso, env_amt, key_track;
};

struct EnvRows {
    ParamId attack, decay, sustain, release;
};

struct LfoRows {
    ParamId shape, rate, retrig, sync, div, smooth;
    std::array<ParamId, LFO_STEP_COUNT> steps;
};

// This order differs from PARAMS, where m1_via comes after m4_amt, so the slots are listed by hand
// rather than counted off.
struct ModSlotRows {
    ParamId src, via, dst, amt;
};

// Counts up from the first id, so the wanted rows must be adjacent in the id order: with Count 4
// and macro1 it yields macro1 to macro4. Nothing here checks that the ids belong together; a row
// put between them would silently take the place of the last one.
template <std::size_t Count>
constexpr std::array<ParamId, Count> consecutive_rows(ParamId first) {
    std::array<ParamId, Count> rows{};
    for (std::size_t i = 0; i < Count; ++i) rows[i] = static_cast<ParamId>(first + i);
    return rows;
}

// clang-format off
inline constexpr std::array<OscRows, OSC_COUNT> OSC_ROWS{{
    {param::osc1_wave, param::osc1_oct, param::osc1_semi, param::osc1_fine, param::osc1_level,
     param::osc1_pw, param::osc1_uni, param::osc1_detune, param::osc1_spread, param::osc1_table,
     param::osc1_wtpos, param::osc1_warp, param::osc1_warp_amt},
    {param::osc2_wave, param::osc2_oct, param::osc2_semi, param::osc2_fine, param::osc2_level,
     param::osc2_pw, param::osc2_uni, param::osc2_detune, param::osc2_spread, param::osc2_table,
     param::osc2_wtpos, param::osc2_warp, param::osc2_warp_amt},
    {param::osc3_wave, param::osc3_oct, param::osc3_semi, param::osc3_fine, param::osc3_level,
     param::osc3_pw, param::osc3_uni, param::osc3_detune, param::osc3_spread, param::osc3_table,
     param::osc3_wtpos, param::osc3_warp, param::osc3_warp_amt},
}};

inline constexpr std::array<FilterRows, FILTER_COUNT> FILTER_ROWS{{
    {param::filt_type, param::cutoff, param::reso, param::filt_env_amt, param::key_track},
    {param::filt2_type, param::cutoff2, param::reso2, param::filt2_env_amt, param::filt2_key_track},
}};

inline constexpr std::array<EnvRows, ENV_COUNT> ENV_ROWS{{
    {param::f_attack, param::f_decay, param::f_sustain, param::f_release},
    {param::a_attack, param::a_decay, param::a_sustain, param::a_release},
    {param::e3_attack, param::e3_decay, param::e3_sustain, param::e3_release},
}};

inline constexpr std::array<LfoRows, LFO_COUNT> LFO_ROWS{{
    {param::lfo1_shape, param::lfo1_rate, param::lfo1_retrig, param::lfo1_sync, param::lfo1_div,
     param::lfo1_smooth, consecutive_rows<LFO_STEP_COUNT>(param::lfo1_p0)},
    {param::lfo2_shape, param::lfo2_rate, param::lfo2_retrig, param::lfo2_sync, param::lfo2_div,
     param::lfo2_smooth, consecutive_rows<LFO_STEP_COUNT>(param::lfo2_p0)},
}};

inline constexpr std::array<ModSlotRows, MOD_SLOT_COUNT> MOD_SLOT_ROWS{{
    {param::m1_src, param::m1_via, param::m1_dst, param::m1_amt},
    {param::m2_src, param::m2_via, param::m2_dst, param::m2_amt},
    {param::m3_src, param::m3_via, param::m3_dst, param::m3_amt},
    {param::m4_src, param::m4_via, param::m4_dst, param::m4_amt},
    {param::m5_src, param::m5_via, param::m5_dst, param::m5_amt},
    {param::m6_src, param::m6_via, param::m6_dst, param::m6_amt},
    {param::m7_src, param::m7_via, param::m7_dst, param::m7_amt},
    {param::m8_src, param::m8_via, param::m8_dst, param::m8_amt},
}};

inline constexpr auto MACRO_ROWS = consecutive_rows<MACRO_COUNT>(param::macro1);
// Entry order is slot order, and fx_order writes its result in the same order.
inline constexpr auto FX_SLOT_ROWS = consecutive_rows<FX_COUNT>(param::fx_slot1);

/// The switch of each effect, in the order of `FxKind`.
inline constexpr std::array<ParamId, FX_COUNT> FX_ON_ROWS{
    param::dist_on, param::chorus_on, param::phaser_on, param::flanger_on, param::crush_on,
    param::delay_on, param::reverb_on, param::eq_on, param::comp_on, param::ott_on};
// clang-format on

} // namespace tavrin
