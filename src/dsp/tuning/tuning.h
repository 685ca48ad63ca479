#pragma once

#include "params/choices.h"
#include "shared/event.h"

#include <array>

namespace tavrin {

struct Scale;

namespace tuning {

inline constexpr int PITCH_CLASSES = 12;

/// No note is moved by more semitones than this. Eighty octaves lie far beyond hearing, and keep
/// every frequency that follows from a wild Scala file within the range of a float.
inline constexpr float MAX_OFFSET = 960;

/// Cents from equal temperament, for each interval above the root.
using Deviation = std::array<float, PITCH_CLASSES>;

/// Semitones from equal temperament, for each note.
using Table = std::array<float, NOTE_COUNT>;

Deviation builtin_deviation(TuningSystem system);

/// `root` is a pitch class, 0 for C. Without a scale, `ScalaFile` is equal temperament.
/// Allocates nothing.
Table build_table(TuningSystem system, int root, const Scale* scale);

} // namespace tuning
} // namespace tavrin
