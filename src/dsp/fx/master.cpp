#include "dsp/fx/master.h"

#include "dsp/core/block.h"
#include "dsp/core/fast_math.h"

#include <cmath>
#include <utility>

namespace tavrin {
namespace {

constexpr float MUTE_DB = -59.9F;
constexpr float KNEE = 0.8F;
constexpr float HEADROOM = 0.2F;

/// Transparent below the knee, from where it bends smoothly towards ±1.
inline Floats soft_clip(Floats y) {
    const Mask below_knee = abs(y) < KNEE;
    if (!(~below_knee).any()) return y;
    const Floats bent = KNEE + HEADROOM * tanh((abs(y) - KNEE) / HEADROOM);
    return select(below_knee, y, select(y < 0, -bent, bent));
}

/// Only a fault upstream makes a NaN or an infinity, and the clip would make an ordinary number of
/// the one and full scale of the other: silence is the least harm. Every finite sample passes bit
/// for bit.
inline Floats silence_non_finite(Floats x) {
    return only(is_finite(x), x);
}

} // namespace

void Master::process(Chunk& chunk, const ParamValues& p) {
    if (const float volume = p[param::volume]; volume_.changed(volume))
        target_ = volume <= MUTE_DB ? 0 : std::pow(10.0F, volume / 20);
    if (std::exchange(settle_, false)) master_gain_.value = target_;

    for_each_block(chunk, [&](Block& block) {
        const Floats gain = master_gain_.advance(target_, block.frames);
        block.left = soft_clip(silence_non_finite(block.left) * gain);
        block.right = soft_clip(silence_non_finite(block.right) * gain);
    });
}

} // namespace tavrin
