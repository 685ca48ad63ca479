#pragma once

#include <limits>
#include <string>

// Readings of this machine and this process. Memory is in megabytes of 10^6 bytes.

namespace tavrin::bench {

/// A time is the best of this many runs: noise only ever adds to it.
inline constexpr int RUNS = 5;
inline constexpr double UNMEASURED = std::numeric_limits<double>::infinity();

std::string processor_name();

double wall_seconds();

/// The time that this thread has run, which other programs disturb far less than the wall clock.
double thread_seconds();

/// What is allocated and not yet freed.
double heap_megabytes();

/// Hands freed memory back to the system, so that using it again costs time and shows as growth.
void release_free_memory();

/// Starts a new peak from what is resident now, and returns that.
double reset_peak_megabytes();
double peak_megabytes();

} // namespace tavrin::bench
