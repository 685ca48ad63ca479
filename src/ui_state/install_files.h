#pragma once

#include "ui_state/ui_state.h"

#include <array>

namespace tavrin {

struct Shared;

/// Which of the files that a `UiState` names are now in their slots.
struct InstalledFiles {
    bool scala = false;
    std::array<bool, OSC_COUNT> wavetables{};
};

/// Reads the Scala file and the wavetables and hands them to the engine. Where a file is not named
/// or cannot be read, its slot keeps what it holds. A wavetable that is already installed is not
/// read again. Not for the audio thread.
InstalledFiles install_files(const UiState& state, Shared& shared);

} // namespace tavrin
