/*
 * Checks how parameter values turn into text, are read back from it and map to the host's 0 to 1
 * scale, and how the effect slots give an order. The table PARAMS is indexed by parameter id, and
 * one test walks all of it.
 */
#include "params/values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavrin {
namespace {

using namespace param;

TEST(ParamInfo, FormatsByUnitAndKind) {
    // The unit follows from the value before rounding, so 999.96 stays in Hz although it prints as
    // 1000.0. Values of a list are rounded to an entry first: -0.4 finds the first tuning, while
    // 13.6 finds none and gives a question mark.
    const struct {
        ParamId row;
        float value;
        const char* text;
    } cases[] = {
        {osc1_fine, 0, "+0 ct"},        {osc1_fine, -0.4F, "-0 ct"}, {osc1_semi, 0, "0st"},
        {osc1_semi, 7, "+7st"},         {osc1_oct, -3, "-3"},        {bend_range, 2, "2st"},
        {cutoff, 999.96F, "1000.0 Hz"}, {cutoff, 1000, "1.00 kHz"},  {lfo1_rate, 0.02F, "0.020 Hz"},
        {a_attack, 0.9996F, "1000 ms"}, {a_attack, 1, "1.00 s"},     {delay_time, 374.5F, "374 ms"},
        {comp_thresh, -18, "-18.0 dB"}, {crush_down, 4, "4.00×"},    {crush_bits, 8, "8.0 bit"},
        {comp_ratio, 4, "4.0:1"},       {tempo, 120, "120 BPM"},     {filt_env_amt, 0.35F, "+35%"},
        {osc1_pw, 0.5F, "50%"},         {tuning, 13.6F, "?"},        {tuning, -0.4F, "12-TET"},
        {engine, 1.5F, "Sampler"},
    };
    for (const auto& [row, value, text] : cases) EXPECT_EQ(PARAMS[row].format(value), text);
}

TEST(ParamInfo, ParsesUnitsAndBareNumbers) {
    EXPECT_EQ(PARAMS[cutoff].parse("2.40 kHz"), 2400);
    EXPECT_EQ(PARAMS[cutoff].parse(" 300 "), 300);
    // Too large a number is limited to the range, whereas a foreign unit, as in the loop below, is
    // refused.
    EXPECT_EQ(PARAMS[cutoff].parse("1e9"), 20000);
    EXPECT_EQ(PARAMS[a_attack].parse("250ms"), 0.25F);
    EXPECT_EQ(PARAMS[lfo1_div].parse("1/2."), 4);
    EXPECT_EQ(PARAMS[osc1_wave].parse("saw"), 2);
    for (const char* text : {"", "nan", "bright", "3 dB", "50%"})
        EXPECT_EQ(PARAMS[cutoff].parse(text), std::nullopt) << text;
}

TEST(ParamInfo, NormalizedScale) {
    // The cutoff runs from 20 to 20000 Hz on a logarithmic scale, so the middle is 20 * 1000^0.5,
    // about 632 Hz, and 200 Hz, one decade of three, lies at 1/3.
    EXPECT_FLOAT_EQ(PARAMS[cutoff].from_norm(0.5F), 20 * std::sqrt(1000.0F));
    EXPECT_FLOAT_EQ(PARAMS[cutoff].to_norm(200), 1.0F / 3);
    EXPECT_EQ(PARAMS[voices].from_norm(0.5F), 9);
    for (const ParamInfo& info : PARAMS) {
        EXPECT_EQ(info.from_norm(-1), info.min) << info.id;
        EXPECT_FLOAT_EQ(info.from_norm(2), info.max) << info.id;
        EXPECT_EQ(info.limit(info.default_value), info.default_value) << info.id;
    }
}

TEST(FxOrder, ARepeatedEffectGivesTheDefaultOrder) {
    using enum FxKind;
    ParamValues values = ParamValues::defaults();
    std::swap(values[fx_slot1], values[fx_slot7]);
    EXPECT_EQ(fx_order(values),
              (std::array{Reverb, Crusher, Phaser, Flanger, Chorus, Delay, Drive, Eq, Ott, Comp}));
    // Slot 2 gives up Crusher for an effect that another slot already has. The whole order then
    // falls back to the default, which undoes the swap above as well.
    values[fx_slot2] = 9.6F;
    EXPECT_EQ(fx_order(values),
              (std::array{Drive, Crusher, Phaser, Flanger, Chorus, Delay, Reverb, Eq, Ott, Comp}));
}

} // namespace
} // namespace tavrin
