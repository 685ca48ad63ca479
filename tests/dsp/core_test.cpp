/*
 * Sweeps the vectorised maths functions against the double precision ones of the standard library
 * and bounds their worst error. It also checks in which lanes the vector helpers leave their
 * values, and compares a seeded random generator with known outputs.
 */
#include "dsp/core/fast_math.h"
#include "dsp/core/xorshift.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavrin {
namespace {

enum class Error { Absolute, Relative };

double worst_error(Floats (*fast)(Floats), double (*exact)(double), double from, double to,
                   Error kind) {
    // An odd number of steps keeps the range from -20 to 20 off 0, where a relative error would
    // divide by zero; the nearest points are about 5e-5 away.
    constexpr int points = 400'001;
    double worst = 0;
    for (int i = 0; i <= points; ++i) {
        const auto x = static_cast<float>(from + (to - from) * i / points);
        const double expected = exact(x);
        // The argument fills the whole vector, and successive points read successive lanes, so one
        // sweep covers them all.
        const double error = std::abs(static_cast<double>(fast(x)[i % LANES]) - expected);
        worst = std::max(worst, kind == Error::Relative ? error / std::abs(expected) : error);
    }
    return worst;
}

TEST(FastMath, KeepsItsStatedErrors) {
    using enum Error;
    const auto exact_sin = [](double x) { return std::sin(2 * std::numbers::pi * x); };
    const auto exact_tan = [](double x) { return std::tan(std::numbers::pi * x); };
    EXPECT_LT(worst_error(exp2, std::exp2, -120, 120, Relative), 1.1e-7);
    // The logarithm crosses zero at 1, where no relative bound could hold, so the stretch around
    // it gets an absolute one.
    EXPECT_LT(worst_error(log2, std::log2, 0.5, 2, Absolute), 2e-7);
    EXPECT_LT(worst_error(log2, std::log2, 1e-9, 0.5, Relative), 2e-7);
    EXPECT_LT(worst_error(sin_turns, exact_sin, -3, 3, Absolute), 2e-7);
    EXPECT_LT(worst_error(tan_pi, exact_tan, 1e-5, 0.45, Relative), 1e-6);
    EXPECT_LT(worst_error(tanh, std::tanh, -20, 20, Relative), 1.4e-6);
    EXPECT_LE(tanh(Floats(INFINITY))[0], 1);
}

TEST(Simd, LanesEndUpWhereTheyBelong) {
    std::array<Floats, LANES> rows, columns;
    for (std::size_t i = 0; i < LANES; ++i)
        rows[i] = Floats::generate([&](std::size_t j) { return static_cast<float>(10 * i + j); });
    transpose(rows.data(), columns.data());
    for (std::size_t i = 0; i < LANES; ++i)
        for (std::size_t j = 0; j < LANES; ++j) EXPECT_EQ(columns[j][i], 10 * i + j);

    const std::array<float, 9> squares{0, 1, 4, 9, 16, 25, 36, 49, 64};
    const Neighbours read = gather_neighbours([&](std::size_t i) { return &squares[7 - i]; });
    for (std::size_t i = 0; i < LANES; ++i) {
        EXPECT_EQ(read.first[i], squares[7 - i]);
        EXPECT_EQ(read.second[i], squares[8 - i]);
    }

    // Lane 0 is the lowest bit: of 0 to 7, lanes 3 to 7 exceed 2.5.
    EXPECT_EQ((rows[0] > 2.5F).bits(), 0b11111000U);
    // The floors run from -4 to 3 and add up to -4; truncation would give 0.
    EXPECT_EQ(sum(floor(rows[0] - 3.5F)), -4);
}

TEST(Xorshift32, MatchesMarsagliasPublishedSequence) {
    Xorshift32 rng(2463534242);
    EXPECT_EQ(rng.next(), 723471715U);
    EXPECT_EQ(rng.next(), 2497366906U);
}

} // namespace
} // namespace tavrin
