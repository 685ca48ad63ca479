#pragma once

#include "dsp/core/chunk.h"
#include "dsp/core/xorshift.h"

#include <algorithm>
#include <memory_resource>
#include <vector>

namespace tavrin {

/// One blow of a hammer: its push on the strings, and the thump of the action.
class Hammer {
public:
    struct Blow {
        float hardness; ///< 0 .. 1.2. A harder hammer leaves the string sooner.
        float position; ///< 0 .. 1, from near the end of the string towards its middle.
        float period;   ///< Of the string, in samples.
        float force;
        float noise;
    };

    explicit Hammer(std::pmr::memory_resource* memory)
        : excitation_(MAX_LENGTH + TRAILING_ZEROS, memory) {}

    void strike(const Blow& blow, float sample_rate);

    /// As when it was made. Allocates nothing.
    void reset() {
        std::ranges::fill(excitation_, 0.0F);
        exc_length_ = exc_pos_ = 0;
        noise_state_ = noise_coef_ = noise_level_ = 0;
    }

    /// The force from now on; two chunks of it may be read.
    const float* force() const { return &excitation_[exc_pos_]; }
    void advance(std::size_t frames) { exc_pos_ = std::min(exc_pos_ + frames, exc_length_); }

    void add_noise(ChunkBuffer& sound, std::size_t frames, Xorshift32& rng) {
        for (std::size_t i = 0; i < frames && noise_level_ > INAUDIBLE_NOISE; ++i) {
            noise_state_ += (rng.bipolar() * noise_level_ - noise_state_) * noise_coef_;
            noise_level_ *= NOISE_DECAY;
            sound[i] += noise_state_;
        }
    }

private:
    static constexpr std::size_t MAX_LENGTH = 4000;
    static constexpr std::size_t TRAILING_ZEROS = 2 * CHUNK_FRAMES;
    static constexpr float INAUDIBLE_NOISE = 0.00001F;
    static constexpr float NOISE_DECAY = 0.994F;

    std::pmr::vector<float> excitation_;
    std::size_t exc_length_ = 0;
    std::size_t exc_pos_ = 0;
    float noise_state_ = 0, noise_coef_ = 0, noise_level_ = 0;
};

} // namespace tavrin
