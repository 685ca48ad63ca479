/*
 * Compares randomised patches with draws worked out independently. Since the draws come from one
 * sequence, a draw added, dropped or moved changes those after it, so a patch that matches also
 * confirms their order.
 */
#include "presets/randomize.h"

#include "shared/shared.h"

#include <gtest/gtest.h>

#include <map>

// The expected draws come from randomize_draws.py beside this file, which works them out from the
// rules alone and shares no code with the plug-in:
//
//     python3 tests/presets/randomize_draws.py 123456919 123456793

namespace tavrin {
namespace {

using namespace param;

ParamValues patch_for(std::uint64_t seed) {
    Shared shared;
    // Starts each row at its maximum, so that a row the randomiser leaves alone can be told from
    // one it sets or resets to 0.
    for (const ParamInfo& info : PARAMS) shared.set_plain(info.row, info.max);
    randomize(shared, seed);
    return shared.snapshot();
}

TEST(Randomize, DrawsAKnownPatchAndLeavesTheOtherRows) {
    // clang-format off
    const std::map<ParamId, float> plain{
        {osc1_wave, 0}, {osc2_wave, 3}, {osc1_uni, 2}, {osc2_uni, 3}, {osc2_oct, 1},
        {osc2_semi, 7}, {osc2_fine, -3.7974F}, {filt_type, 1}, {lfo1_shape, 0}, {lfo2_shape, 0},
        {m1_dst, 11}, {m1_amt, -0.061233F}, {m1_src, 1}};
    // These rows are compared as positions between 0 and 1, which gives knobs of very different
    // ranges and curves the same tolerance. The rows in `plain` are compared by value, and a row
    // in neither map must still be at its maximum.
    const std::map<ParamId, float> knob_positions{
        {osc1_pw, 0.26235F}, {osc2_pw, 0.31514F}, {osc1_detune, 0.47863F},
        {osc2_detune, 0.077199F}, {osc1_level, 0.64906F}, {osc2_level, 0.24925F},
        {sub_level, 0.36407F}, {noise_level, 0.096387F}, {cutoff, 0.35123F}, {reso, 0.68215F},
        {filt_env_amt, 0.57316F}, {f_attack, 0.11882F}, {f_decay, 0.56205F}, {f_release, 0.25273F},
        {a_attack, 0.01403F}, {a_decay, 0.038675F}, {a_release, 0.62017F}, {f_sustain, 0.42285F},
        {a_sustain, 0.97467F}, {lfo1_rate, 0.39168F}, {lfo2_rate, 0.38633F}};
    // clang-format on

    const ParamValues patch = patch_for(123456919);
    for (const ParamInfo& info : PARAMS) {
        const float value = patch[info.row];
        if (knob_positions.contains(info.row))
            EXPECT_NEAR(info.to_norm(value), knob_positions.at(info.row), 1e-4) << info.id;
        else
            EXPECT_NEAR(value, plain.contains(info.row) ? plain.at(info.row) : info.max, 1e-3)
                << info.id;
    }
}

TEST(Randomize, AClosedGateResetsItsRowAndSavesADraw) {
    const ParamValues patch = patch_for(123456793);
    for (const ParamId row : {sub_level, noise_level, filt_type}) EXPECT_EQ(patch[row], 0);
    // A gate that closed but still used up its draw would shift the sequence, and this value would
    // differ.
    EXPECT_NEAR(patch[m1_amt], 0.170412, 1e-5); // the last draw
}

TEST(Randomize, TheLowestBitOfTheSeedIsIgnored) {
    // Seeds 0 and 1 differ in the lowest bit alone and give one patch; 1 and 2 differ in a higher
    // bit as well.
    EXPECT_EQ(patch_for(0), patch_for(1));
    EXPECT_NE(patch_for(1), patch_for(2));
}

} // namespace
} // namespace tavrin
