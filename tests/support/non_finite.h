#pragma once

#include <cstdint>

namespace tavrin::test {

/// What a program does when a rig finds that `chunks` chunks carried a sample that is not a finite
/// number into the effects or out of them: a test fails, a fuzzer has a finding. Each program that
/// plays through a rig defines it; the tests' definition is in `tavrin_test_reports`.
void report_non_finite(std::uint64_t chunks);

/// Follows an engine's or an effect chain's count of such chunks, and reports the first of them
/// once: what comes after a fault is seldom news, and would bury the report.
class NonFiniteWatch {
public:
    void check(std::uint64_t chunks) {
        if (chunks > 0 && seen_ == 0) report_non_finite(chunks);
        seen_ = chunks;
    }

private:
    std::uint64_t seen_ = 0;
};

} // namespace tavrin::test
