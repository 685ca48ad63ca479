#pragma once

#include "dsp/core/lane_chunk.h"
#include "dsp/piano/voice.h"

#include <boost/container/static_vector.hpp>

#include <array>

namespace tavrin {

/// Up to eight strings that vibrate side by side, a lane for each. It works on a copy of their
/// loop filters, so a string must not be changed between `add` and `hand_back`.
class StringBank {
public:
    /// Strings with equally many dispersion all-passes go together, so that the treble does not
    /// pay for the stiffness of the bass.
    bool accepts(const PString& string) const;

    void add(PString& string, PVoice& voice);

    /// Drives each string with its voice's hammer, and adds it to its voice's sound.
    void vibrate(std::size_t frames);

    /// Brings the strings' own state up to date.
    void hand_back() const;

private:
    struct Member {
        PString* string;
        PVoice* voice;
    };

    void read(LaneBuffer& by_frame) const;
    template <std::size_t DispersionCount>
    void filter(std::span<Floats> by_frame);
    void write(const LaneBuffer& by_frame, std::size_t start, std::size_t frames) const;

    boost::container::static_vector<Member, LANES> members_;
    std::array<const PString*, LANES> sources_{}; ///< Spare lanes read the first string.
    std::size_t dispersion_count_ = 0;
    std::size_t stride_ = CHUNK_FRAMES; ///< No loop can be run further ahead than its delay.
    Floats gain_target_ = 0, loss_coef_ = 0, dispersion_coef_ = 0, tune_coef_ = 0;
    PString::State<Floats> state_;
};

} // namespace tavrin
