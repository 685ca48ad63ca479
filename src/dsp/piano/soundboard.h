#pragma once

#include "dsp/core/chunk.h"
#include "dsp/core/first_order.h"
#include "dsp/core/svf.h"
#include "dsp/core/watched.h"
#include "dsp/piano/piano_params.h"

namespace tavrin {

/// What lies between the strings and the listener: six resonances of the wood, and a low-pass.
class Soundboard {
public:
    /// What the strings give in one chunk.
    struct Input {
        ChunkBuffer left{}, right{};
        ChunkBuffer bridge{}; ///< All of them, not panned.
    };

    explicit Soundboard(float sample_rate);

    /// Adds to `out`.
    void render(const Input& input, const PianoParams& params, Chunk& out);

    /// False once, without input, nothing more would be heard.
    bool rings() const;

    /// As when it was made. Allocates nothing.
    void reset() { *this = Soundboard(sample_rate_); }

private:
    Floats resonate(const float* bridge, std::size_t frames);

    float sample_rate_;
    SvfCoefs<Floats> coefs_;
    Svf<Floats> board_; ///< A lane for each resonance.
    Watched<1> bright_;
    BlockLowpass tone_left_, tone_right_;
};

} // namespace tavrin
