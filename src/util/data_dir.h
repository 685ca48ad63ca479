#pragma once

#include "util/files.h"

namespace tavrin {

/// The folder that holds the user's sample sets, presets and wavetables: TAVRIN_HOME, else the
/// user's own folder if it exists, else the current directory. Decided afresh at each call, so a
/// folder made while the host runs is found. Creates nothing.
Path data_dir();

inline Path samples_dir() {
    return data_dir() / "samples";
}

inline Path presets_dir() {
    return data_dir() / "presets";
}

inline Path wavetables_dir() {
    return data_dir() / "wavetables";
}

} // namespace tavrin
