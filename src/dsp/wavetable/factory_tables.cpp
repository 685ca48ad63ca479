#include "dsp/wavetable/factory_tables.h"

#include "dsp/core/fast_math.h"
#include "dsp/core/formants.h"
#include "util/huge_pages.h"

#include <cmath>

// Each generator makes the frame at t, which runs from 0 to 1 through the table.

namespace tavrin {
namespace {

constexpr std::size_t FACTORY_FRAMES = 16;

/// One period of `wave(x)`, x in [0, 1).
template <class Wave>
WaveFrame sampled(Wave wave) {
    WaveFrame frame{};
    for (std::size_t i = 0; i < FRAME_SIZE; ++i)
        frame[i] = wave(static_cast<float>(i) / FRAME_SIZE);
    return frame;
}

float sine(float x) {
    return std::sin(TAU * x);
}

/// The sum of the harmonics n = 1..count at `amplitude(n)`. Every term is a sample of one sine.
template <class Amplitude>
WaveFrame additive(std::size_t count, Amplitude amplitude) {
    static const WaveFrame FUNDAMENTAL = sampled(sine);
    WaveFrame frame{};
    for (std::size_t n = 1; n <= count; ++n) {
        const float gain = amplitude(static_cast<float>(n));
        for (std::size_t i = 1; i < FRAME_SIZE / 2; ++i)
            frame[i] += gain * FUNDAMENTAL[n * i % FRAME_SIZE];
    }
    // A sum of sines is odd.
    for (std::size_t i = 1; i < FRAME_SIZE / 2; ++i) frame[FRAME_SIZE - i] = -frame[i];
    return frame;
}

float classic_shape(int shape, float x) {
    switch (shape) {
    case 0: return sine(x);
    case 1: return x < 0.25F ? 4 * x : (x < 0.75F ? 2 - 4 * x : 4 * x - 4);
    case 2: return 1 - 2 * x;
    case 3: return x < 0.5F ? 1 : -1;
    case 4: return x < 0.25F ? 1 : -0.333F;
    default: return x < 0.1F ? 1 : -0.111F;
    }
}

/// Sine, triangle, saw, square and two narrowing pulses, cross-faded.
WaveFrame classic(float t) {
    const int shape = std::min(static_cast<int>(5 * t), 4);
    const float blend = 5 * t - static_cast<float>(shape);
    return sampled([&](float x) {
        return classic_shape(shape, x) * (1 - blend) + classic_shape(shape + 1, x) * blend;
    });
}

/// A saw's spectrum with a bump that climbs and widens.
WaveFrame harmonic(float t) {
    const float centre = 48 * t + 1;
    const float width = 3 * t + 1.5F;
    return additive(96, [&](float n) {
        return 0.25F / n + std::exp(-(n - centre) * (n - centre) / (2 * width * width));
    });
}

/// The five vowels, sung at 110 Hz.
WaveFrame vocal(float t) {
    constexpr float pitch = 110;
    const Formants formants = vowel_at(t);
    return additive(180, [&](float n) {
        const auto resonance = [&](std::size_t j) {
            const float distance = (pitch * n - formants[j]) / pitch;
            return std::exp(-distance * distance);
        };
        return std::pow(n, -0.6F) *
               (resonance(0) + 0.6F * resonance(1) + 0.3F * resonance(2) + 0.01F);
    });
}

/// A sine whose phase is modulated at twice its frequency.
WaveFrame fm(float t) {
    return sampled([&](float x) { return std::sin(TAU * x + 7 * t * sine(2 * x)); });
}

/// A hard-synced saw, faded towards the restart to soften the break.
WaveFrame sync(float t) {
    return sampled([&](float x) {
        const float cycles = (1 + 7 * t) * x;
        return (1 - 2 * (cycles - std::floor(cycles))) * std::sqrt(1 - x);
    });
}

/// A sine through a wave folder.
WaveFrame fold(float t) {
    return sampled([&](float x) { return std::sin((1 + 6 * t) * (PI / 2) * sine(x)); });
}

struct FactoryTables {
    static constexpr std::size_t BYTES =
        FACTORY_TABLE_COUNT * Wavetable::row_start(FACTORY_FRAMES, 0) * sizeof(float);

    Wavetable build(TableChoice choice, WaveFrame (*generator)(float)) {
        std::vector<WaveFrame> frames(FACTORY_FRAMES);
        for (std::size_t k = 0; k < FACTORY_FRAMES; ++k)
            frames[k] = generator(static_cast<float>(k) / (FACTORY_FRAMES - 1));
        const std::string_view name = TABLE_NAMES[static_cast<std::size_t>(choice)];
        return build_table(frames, std::string(name), arena.memory());
    }

    HugePageArena arena{BYTES};
    std::array<Wavetable, FACTORY_TABLE_COUNT> all{
        build(TableChoice::Classic, classic), build(TableChoice::Harmonic, harmonic),
        build(TableChoice::Vocal, vocal),     build(TableChoice::Fm, fm),
        build(TableChoice::Sync, sync),       build(TableChoice::Fold, fold)};
};

} // namespace

const std::array<Wavetable, FACTORY_TABLE_COUNT>& tables() {
    static const FactoryTables TABLES;
    return TABLES.all;
}

} // namespace tavrin
