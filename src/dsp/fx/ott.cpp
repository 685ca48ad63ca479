/*
 * Splits the chunk into three bands, measures each band's level and adds the bands back with a
 * gain that depends on it. The crossovers run frame by frame over the whole chunk first; levels,
 * envelopes and gains then go block by block. Filter and detector states carry over between
 * chunks, so they are updated even at depth 0.
 */
#include "dsp/fx/ott.h"

namespace tavrin {
namespace {

constexpr float LOWER_CROSSOVER = 120;
constexpr float UPPER_CROSSOVER = 2500;

constexpr float LOUD_DB = -30; // above this a band is compressed, at 6:1
constexpr float DOWNWARD_SLOPE = -0.8333333F;
constexpr float QUIET_DB = -42; // below this it is lifted two thirds of the way back
constexpr float UPWARD_SLOPE = 0.6666666F;
constexpr float MAX_LIFT_DB = 24;
constexpr float SILENT_DB = -90; // and below this it is only noise, and left alone
constexpr float MAKEUP_DB = 4;

// Time sets the detectors' attack from 0.4 to 6.4 ms and their release from 25 to 325 ms.
constexpr float FASTEST_ATTACK_MS = 0.4F;
constexpr float ATTACK_RANGE_MS = 6;
constexpr float FASTEST_RELEASE_MS = 25;
constexpr float RELEASE_RANGE_MS = 300;

// At full down, an envelope of -18 dB is 12 above the threshold and is cut by 10, then raised by
// the 4 dB of makeup: -6 dB in all. At full up, -60 dB is 18 below the other threshold and is
// lifted by 12. The lift reaches its cap at -78 dB and drops to 0 at -90.
inline Floats gain_db(Floats envelope, float up, float down) {
    const Floats cut = max(envelope - LOUD_DB, 0) * DOWNWARD_SLOPE * down;
    const Floats lift = min(max(QUIET_DB - envelope, 0) * UPWARD_SLOPE * up, MAX_LIFT_DB);
    return cut + only(envelope > SILENT_DB, lift) + MAKEUP_DB * down;
}

} // namespace

Ott::Crossover::Crossover(float frequency, float sample_rate) {
    // The limit keeps the tangent below its pole at half the sample rate, whatever rate is given.
    const float limited = std::min(frequency, MAX_FILTER_FREQUENCY * sample_rate);
    coefs =
        SvfCoefs<Frame>::design(both(std::tan(PI * limited / sample_rate)), both(BUTTERWORTH_K));
}

inline Ott::Crossover::Out Ott::Crossover::step(Frame x) {
    const auto once = first.step(coefs, x);
    return {second_low.step(coefs, once.low).low, second_high.step(coefs, once.high).high};
}

Ott::Ott(float sample_rate)
    : sample_rate_(sample_rate), crossover_lo_(LOWER_CROSSOVER, sample_rate),
      crossover_hi_(UPPER_CROSSOVER, sample_rate) {}

inline std::array<Chunk, OTT_BAND_COUNT> Ott::split(const Chunk& chunk) {
    std::array<Chunk, OTT_BAND_COUNT> bands;
    for (std::size_t i = 0; i < chunk.frames; ++i) {
        const auto [low, rest] = crossover_lo_.step(frame_of(chunk, i));
        // Only what lies above the lower crossover goes on to the upper one.
        const auto [mid, high] = crossover_hi_.step(rest);
        set_frame(bands[0], i, low);
        set_frame(bands[1], i, mid);
        set_frame(bands[2], i, high);
    }
    return bands;
}

void Ott::process(Chunk& chunk, const ParamValues& p) {
    if (const float time = p[param::ott_time]; time_.changed(time))
        detector_.set_times(ATTACK_RANGE_MS * time + FASTEST_ATTACK_MS,
                            RELEASE_RANGE_MS * time + FASTEST_RELEASE_MS, sample_rate_);
    const float depth = p[param::ott_depth];
    const float up = p[param::ott_up];
    const float down = p[param::ott_down];

    // The bands are copies, so the loop can overwrite the chunk while it still reads them; `at` is
    // the block's place in them.
    const auto bands = split(chunk);
    std::size_t at = 0;
    for_each_block(chunk, [&](Block& block) {
        const auto left = [&](std::size_t b) { return Floats::load(&bands[b].left[at]); };
        const auto right = [&](std::size_t b) { return Floats::load(&bands[b].right[at]); };

        Detector<OTT_BAND_COUNT>::Levels levels;
        // Both channels give one level per band, and so share one gain, which keeps the stereo
        // balance within the band.
        for (std::size_t b = 0; b < OTT_BAND_COUNT; ++b) levels[b] = level_db(left(b), right(b));
        const auto envelopes = detector_.follow(levels, block.frames);

        block.left *= 1 - depth;
        block.right *= 1 - depth;
        for (std::size_t b = 0; b < OTT_BAND_COUNT; ++b) {
            const Floats db = gain_db(envelopes[b], up, down);
            const Floats gain = depth * db_to_gain(db);
            block.left += gain * left(b);
            block.right += gain * right(b);
            // The last frame in use, since a block may fill only some of the lanes. Depth is not
            // included.
            band_gain_[b] = db[block.frames - 1];
        }
        at += block.frames;
    });
}

} // namespace tavrin
