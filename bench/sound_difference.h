#pragma once

#include "support/measure.h"

#include <optional>

namespace tavrin::bench {

struct SoundDifference {
    /// The mean distance between the levels of third-octave bands in windows of 2048 frames,
    /// over the bands in which either sound is above -100 dB.
    double band_db;
    double cents;       ///< The distance in pitch of the reference's strongest partial.
    double residual_db; ///< The level of one waveform minus the other, against the reference's.
};

/// Of two sounds of equal length. Nothing if both are silent.
std::optional<SoundDifference> sound_difference(test::Samples sound, test::Samples reference,
                                                double rate);

} // namespace tavrin::bench
