#pragma once

#include <span>

// Measurements of rendered sound, in double precision and independent of the code under test.

namespace tavrin::test {

using Samples = std::span<const float>;

double to_db(double amplitude);
double cents_between(double frequency, double reference);
double note_frequency(double note);

/// The part from `from` to `to`, in seconds.
Samples between(Samples samples, double from, double to, double rate);

double rms(Samples samples);

/// The largest magnitude; NaN if any sample is.
double peak(Samples samples);

/// The amplitude of the sine at a frequency, through a window whose side lobes are 92 dB down.
/// Other partials must be at least four periods of the whole span away.
double amplitude_at(Samples samples, double frequency, double rate);

/// The frequency of the strongest partial within `cents` of `near`.
double frequency_near(Samples samples, double near, double rate, double cents = 50);

} // namespace tavrin::test
