/*
 * Checks text handling on UTF-8 with broken and non-ASCII input, and number conversions at the
 * edges of their types.
 */
#include "util/text.h"

#include "util/numeric.h"

#include <gmock/gmock.h>

namespace tavrin {
namespace {

TEST(Text, InvalidSequencesBecomeReplacementCharacters) {
    EXPECT_EQ(to_valid_utf8("Uşşak"), "Uşşak");
    EXPECT_EQ(to_valid_utf8("a\xFF\xFEz"), "a\uFFFD\uFFFDz");
    // A sequence cut short gives one replacement for its two bytes, whereas FF and FE above give
    // one each.
    EXPECT_EQ(to_valid_utf8("cut \xE2\x82"), "cut \uFFFD");
    EXPECT_FALSE(is_utf8("\xED\xA0\x80")); // a surrogate
}

TEST(Text, WhiteSpaceIsUnicode) {
    EXPECT_EQ(trim("\u00A0\t a b\u2003\r"), "a b");
    EXPECT_EQ(trim(" \n"), "");
    EXPECT_EQ(first_word(" 701.955\u3000fifth"), "701.955");
    // CR LF ends one line, the blank line is kept, and the final line break does not add an empty
    // one.
    EXPECT_THAT(split_lines("a\r\n\nb\n"), testing::ElementsAre("a", "", "b"));
}

TEST(Text, LowerCaseIsUnicode) {
    EXPECT_EQ(to_lower("UŞŞAK · Hüseyni ¼ ГАЙДА"), "uşşak · hüseyni ¼ гайда");
    EXPECT_EQ(to_lower("İI"), "i\u0307i");
    EXPECT_EQ(to_lower("ΣΥΡΤΟΣ Σ"), "συρτος σ");
    EXPECT_EQ(to_lower("A\xFF"), "a\uFFFD");
}

TEST(Text, ANumberIsTheWholeText) {
    EXPECT_EQ(parse_number<float>("+1.5"), 1.5F);
    EXPECT_EQ(parse_number<int>("-7"), -7);
    // 4294967296 is one more than 32 bits hold, and -1 must not wrap round to the largest value.
    for (const char* text : {"", "+", "+-1", "1 ", "1,5", "4294967296", "-1"})
        EXPECT_EQ(parse_number<std::uint32_t>(text), std::nullopt) << text;
}

TEST(Numeric, ConversionSaturates) {
    EXPECT_EQ(saturate<int>(NAN), 0);
    EXPECT_EQ(saturate<int>(3e9F), INT32_MAX);
    EXPECT_EQ(saturate<std::int16_t>(-INFINITY), INT16_MIN);
    EXPECT_EQ(saturate<std::size_t>(-2.0), 0U);
    // Halves go away from zero: -2.5 gives -3, where rounding to even would give -2.
    EXPECT_EQ(round_to<int>(-2.5F), -3);
}

} // namespace
} // namespace tavrin
