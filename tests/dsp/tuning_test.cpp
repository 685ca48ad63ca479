/*
 * Checks the tuning tables and the reader of Scala files that feeds them. A table holds, for each
 * MIDI note, its distance in semitones from equal temperament, so most expected values are an
 * interval in cents less 100 for each key above the root. The reader tests give whole texts to
 * parse_scl and compare either the cents it returns or the exact error.
 */
#include "dsp/tuning/tuning.h"

#include "dsp/tuning/scala.h"

#include <gmock/gmock.h>

namespace tavrin {
namespace {

using enum TuningSystem;

TEST(Tuning, BuiltInTuningsFollowTheirRoot) {
    const struct {
        TuningSystem system;
        int root;
        Note note;
        double cents;
    } cases[] = {
        {Just, 2, 62, 0},
        {Just, 2, 66, 1200 * std::log2(5.0 / 4) - 400},
        {Just, 2, 1, 1200 * std::log2(15.0 / 8) - 1100},
        {Pythagorean, 0, 64, 1200 * std::log2(81.0 / 64) - 400},
        {Rast, 0, 71, 1200 * 48.0 / 53 - 1100},
        {Saba, 0, 64, 1200 * 18.0 / 53 - 400},
        {BayatiQuarter, 9, 71, -50},
        {ScalaFile, 5, 61, 0},
    };
    for (const auto& [system, root, note, cents] : cases)
        EXPECT_NEAR(tuning::build_table(system, root, nullptr)[note], cents / 100, 1e-5) << +note;
}

TEST(Tuning, AScaleMovesOneDegreeForEachKey) {
    // The text mixes line endings, a signed count, and degrees with and without a point. A number
    // with a point is in cents, one without is a ratio, so the 2 is an octave. Lines after the
    // fifth degree are ignored.
    const Scale scale =
        *parse_scl("! c\n five \r\n+5 notes\n240.\n! c\n480.0 x\n3/2\n960.0\n2\nrest");
    EXPECT_EQ(scale.description, "five");
    const tuning::Table table = tuning::build_table(ScalaFile, 2, &scale);
    // The scale is anchored at the root in the octave from note 60, here 62. With five degrees, an
    // octave is five keys, so key 67 sounds 12 semitones up. Key 61 takes the fourth degree an
    // octave down: 960 - 1200 = -240 cents.
    EXPECT_EQ(table[62], 0);
    EXPECT_NEAR(table[65], 7.01955 - 3, 1e-5);
    EXPECT_NEAR(table[67], 12 - 5, 1e-5);
    EXPECT_NEAR(table[61], -2.4 + 1, 1e-5);
}

TEST(Scala, ReadsADegreeUpToTheCommentOrWordAfterIt) {
    const std::pair<const char*, double> cases[] = {
        {"1091.!comment", 1091},       {"15/8!F#", 1200 * std::log2(15.0 / 8)},
        {"7!", 1200 * std::log2(7.0)}, {"701.955 x", 701.955},
        {"386.3\t!x!y", 386.3},        {"2/1 ! octave", 1200},
    };
    for (const auto& [line, cents] : cases) {
        const Result<Scale> scale = parse_scl(std::string("name\n1\n") + line);
        ASSERT_TRUE(scale) << line << ": " << scale.error();
        EXPECT_NEAR(scale->cents.at(0), cents, 1e-3) << line;
    }
}

TEST(Scala, SkipsACommentWhereverOneMayStand) {
    const Result<Scale> scale = parse_scl("! every.scl\n"
                                          "!\n"
                                          "Comments at every place\n"
                                          "! 12 is not the count\n"
                                          " 4\n"
                                          "!700.0 is not a degree\n"
                                          " 204.0\n"
                                          "! a comment ! that holds another\n"
                                          " 5/4\n"
                                          "!!\n"
                                          " 701.955\n"
                                          "! the period follows\n"
                                          " 2/1\n"
                                          "! the end\n");
    ASSERT_TRUE(scale) << scale.error();
    EXPECT_EQ(scale->description, "Comments at every place");
    const std::vector<double> cents{204, 1200 * std::log2(5.0 / 4), 701.955, 1200};
    // Pointwise also fails when the lengths differ, so a comment read as a degree would show.
    EXPECT_THAT(scale->cents, testing::Pointwise(testing::DoubleNear(1e-3), cents));
}

TEST(Scala, NamesTheFirstFault) {
    // A count of 0 is refused even though it matches what was found, and a huge count is reported
    // in full instead of wrapping. Words without a point, such as inf, are judged as ratios. The
    // last two cases are too large: the quotient overflows a double, and 1.0e39 exceeds a float.
    // Messages quote the degree without its comment.
    const std::pair<const char*, const char*> cases[] = {
        {"! only\n! comments", "empty .scl file"},
        {"name", "missing note count"},
        {"name\n-1\n2", "missing note count"},
        {"name\n0\n2", "expected 0 degrees, found 0"},
        {"name\n99999999999\n2", "expected 99999999999 degrees, found 1"},
        {"name\n3\n2\n\n3", "missing scale degree"},
        {"name\n1\n3/0", "bad ratio '3/0'"},
        {"name\n1\n-2/1", "bad ratio '-2/1'"},
        {"name\n1\n100.0.0", "bad cents value '100.0.0'"},
        {"name\n1\n100.0.0!x", "bad cents value '100.0.0'"},
        {"name\n1\n3/0!x", "bad ratio '3/0'"},
        {"name\n1\nF#!15/8", "bad ratio 'F#'"},
        {"name\n1\ninf", "bad ratio 'inf'"},
        {"name\n1\nnan", "bad ratio 'nan'"},
        {"name\n1\n1e300/1e-300", "bad ratio '1e300/1e-300'"},
        {"name\n1\n1.0e39", "bad cents value '1.0e39'"},
    };
    for (const auto& [text, error] : cases) {
        const Result<Scale> scale = parse_scl(text);
        ASSERT_FALSE(scale) << text;
        EXPECT_EQ(scale.error(), error);
    }
}

} // namespace
} // namespace tavrin
