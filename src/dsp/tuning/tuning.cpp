/*
 * Computes how far each note lies from equal temperament. A built-in system gives twelve
 * deviations in cents that repeat in every octave from the root. A loaded scale maps successive
 * keys to successive degrees instead, so it need not have twelve degrees or repeat at the octave.
 * Both ways end in semitones.
 */
#include "dsp/tuning/tuning.h"

#include "dsp/tuning/scala.h"

#include <algorithm>
#include <cmath>

namespace tavrin::tuning {
namespace {

constexpr int MIDDLE_C = 60;

/// A 53rd of the octave, in cents: the unit in which the maqams are taught.
constexpr float COMMA = 22.64151F;

/// Each degree retunes the key nearest to it; the other keys stay as they are.
Deviation maqam(const std::array<float, 6>& commas) {
    Deviation deviation{};
    for (const float count : commas) {
        const float cents = count * COMMA;
        const float interval = std::round(cents / 100);
        // 17 commas are 384.9 cents, which round to key 4 and leave -15.1. Counts must round to
        // keys 0 to 11, and two that share a key would overwrite each other.
        deviation[static_cast<std::size_t>(interval)] = cents - 100 * interval;
    }
    return deviation;
}

int wrap(int value, int period) {
    // The remainder of a negative number is negative in C++: -1 % 12 is -1, and adding the period
    // gives 11.
    return (value % period + period) % period;
}

/// The 1/1 lies on the root above middle C, and each key is one degree.
float scale_offset(const Scale& scale, int root, int note) {
    const int degrees = static_cast<int>(scale.cents.size());
    const int steps = note - MIDDLE_C - root;
    const int degree = wrap(steps, degrees);
    // Exact, and rounds downwards below the root. In a scale of seven degrees, one key below the
    // 1/1 has steps -1, degree 6 and periods -1.
    const int periods = (steps - degree) / degrees;
    // The 1/1 is not stored, so degree d is at index d - 1 and degree 0 is the start of the
    // period.
    const float cents = static_cast<float>(periods) * scale.cents.back() +
                        (degree == 0 ? 0 : scale.cents[degree - 1]);
    // Equal temperament would put the key at `steps` semitones, so only the difference remains.
    return std::clamp(cents / 100 - static_cast<float>(steps), -MAX_OFFSET, MAX_OFFSET);
}

} // namespace

Deviation builtin_deviation(TuningSystem system) {
    using enum TuningSystem;
    // clang-format off
    switch (system) {
    case Just: return {0, 11.7313F, 3.91F, 15.6413F, -13.6863F, -1.955F,
                       -9.7763F, 1.955F, 13.6863F, -15.6413F, 17.5963F, -11.7313F};
    case Pythagorean: return {0, -9.775F, 3.91F, -5.865F, 7.82F, -1.955F,
                              11.73F, 1.955F, -7.82F, 5.865F, -3.91F, 9.775F};
    case Rast:     return maqam({9, 17, 22, 31, 40, 48});
    case Ussak:    return maqam({8, 13, 22, 31, 35, 44});
    case Hicaz:    return maqam({5, 17, 22, 31, 40, 44});
    case Hicazkar: return maqam({5, 17, 22, 31, 36, 48});
    case Saba:     return maqam({8, 13, 18, 31, 35, 44});
    case Huseyni:  return maqam({8, 13, 22, 31, 39, 44});
    case Nihavend: return maqam({9, 13, 22, 31, 35, 44});
    case Kurdi:    return maqam({4, 13, 22, 31, 35, 44});
    // Intervals that are not listed are 0.
    case BayatiQuarter: return {0, 0, -50};
    case RastQuarter:   return {0, 0, 0, 0, -50, 0, 0, 0, 0, 0, 0, -50};
    default: return {};
    }
    // clang-format on
}

Table build_table(TuningSystem system, int root, const Scale* scale) {
    const bool from_scale = system == TuningSystem::ScalaFile && scale != nullptr;
    const Deviation deviation = builtin_deviation(system);
    Table table{};
    // `note - root` is negative for notes below the root's first key, hence the wrap.
    for (int note = 0; note < std::ssize(table); ++note)
        table[note] = from_scale ? scale_offset(*scale, root, note)
                                 : deviation[wrap(note - root, PITCH_CLASSES)] / 100;
    return table;
}

} // namespace tavrin::tuning
