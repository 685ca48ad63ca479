#pragma once

#include "util/files.h"

namespace tavrin::bench {

/// What an open editor costs the host's whole process, its graphics driver's threads included, on
/// a virtual screen with OpenGL drawn by the processor, as a machine without a graphics card has.
struct EditorLoad {
    double idle_cores;      ///< CPU time over wall time, while nothing sounds.
    double chord_cores;     ///< The same, holding a chord of "Trance Supersaw".
    double frames_a_second; ///< Frames that the editor ran while holding the chord.
};

/// Drives a build's editor as a host does, from a timer 60 times a second, with the sound
/// rendered in step, for ten seconds each way. The best of `RUNS` runs.
EditorLoad measure_editor_load(const Path& build);

} // namespace tavrin::bench
