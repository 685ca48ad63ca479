/*
 * Colours the strings' mix with the resonances of the board. The unpanned sum runs through the
 * resonances side by side, and their total is added equally to both panned sides, each of which is
 * then low-passed and added to the output. The filters keep their state from one chunk to the
 * next, and that state also tells whether the board still rings.
 */
#include "dsp/piano/soundboard.h"

#include "dsp/core/block.h"

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {

constexpr std::array<float, 6> RESONANCES{98, 185, 290, 440, 680, 1180};
constexpr float RESONANCE_K = 0.2F;
constexpr float BODY_GAIN = 0.35F;
constexpr float OUTPUT_GAIN = 0.9F;
constexpr float SILENCE = 1e-12F;

SvfCoefs<Floats> design_board(float sample_rate) {
    const Floats g = Floats::generate([=](std::size_t i) {
        if (i >= RESONANCES.size()) return 0.0F; // a spare lane never moves
        // The tangent grows without bound towards half the sample rate, so the frequency is capped
        // below that at low rates.
        const float frequency = std::min(RESONANCES[i], MAX_FILTER_FREQUENCY * sample_rate);
        return std::tan(PI * frequency / sample_rate);
    });
    return SvfCoefs<Floats>::design(g, RESONANCE_K);
}

} // namespace

Soundboard::Soundboard(float sample_rate)
    : sample_rate_(sample_rate), coefs_(design_board(sample_rate)) {}

inline Floats Soundboard::resonate(const float* bridge, std::size_t frames) {
    std::array<Floats, LANES> by_frame{}, by_resonance;
    Svf<Floats> board = board_;
    for (std::size_t i = 0; i < frames; ++i) by_frame[i] = board.step(coefs_, bridge[i]).band;
    board_ = board;

    // Turns a vector for each frame into one for each resonance, so that adding the rows sums the
    // resonances frame by frame. Frames past the end of a short block are zero.
    transpose(by_frame.data(), by_resonance.data());
    Floats total = 0;
    for (std::size_t i = 0; i < RESONANCES.size(); ++i) total += by_resonance[i];
    return total;
}

void Soundboard::render(const Input& input, const PianoParams& params, Chunk& out) {
    // The power is costly, so it is taken only when the setting moves. Halfway, at 0.5, the cutoff
    // is about 5.7 kHz.
    if (bright_.changed(params.bright)) {
        // From 1.8 kHz at no Tone to 18 kHz at full.
        const float coef = lowpass_coef(1800 * std::pow(10.0F, params.bright), sample_rate_);
        tone_left_.set_coef(coef);
        tone_right_.set_coef(coef);
    }
    std::size_t at = 0;
    for_each_block(out, [&](Block& block) {
        const Floats body = params.body * BODY_GAIN * resonate(&input.bridge[at], block.frames);
        const Floats left = Floats::load(&input.left[at]) + body;
        const Floats right = Floats::load(&input.right[at]) + body;
        block.left += OUTPUT_GAIN * tone_left_.process(left, block.frames);
        block.right += OUTPUT_GAIN * tone_right_.process(right, block.frames);
        at += block.frames;
    });
}

bool Soundboard::rings() const {
    // Magnitudes are added so that states of opposite sign cannot cancel and pass for silence.
    const float tone = std::abs(tone_left_.state()) + std::abs(tone_right_.state());
    return (abs(board_.s1) + abs(board_.s2) + tone > SILENCE).any();
}

} // namespace tavrin
