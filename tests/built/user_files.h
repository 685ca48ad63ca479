#pragma once

#include "host/plugin.h"
#include "support/audio_files.h"
#include "support/sandbox.h"
#include "ui_state/ui_state.h"

#include <fmt/format.h>

namespace tavrin::test {

/// Writes a small sample set, a scale and a wavetable, and returns the choices that name them.
inline UiState write_user_files(const Sandbox& sandbox) {
    const Path wave = sandbox.write("set/tone.wav", wav_file(sine_wave(4096, 128)));
    UiState choices;
    choices.sample_set =
        sandbox.write("set/tone.sfz", "<region> sample=tone.wav loop_mode=loop_continuous "
                                      "loop_start=0 loop_end=4095\n"
                                      "<region> sample=tone.wav trigger=release\n");
    choices.scala = sandbox.write("five.scl", "Five\n5\n240.0\n480.0\n720.0\n960.0\n2/1\n");
    choices.wavetables = {wave, wave, wave};
    return choices;
}

/// A piano folder of hundreds of files that fail only at their very end: loading it takes seconds,
/// and no memory.
inline Path write_slow_set(const Sandbox& sandbox) {
    std::string bytes = flac_file(std::vector<double>(8 * 170000), {.channels = 8});
    bytes.pop_back();
    const Path file = sandbox.write("slow/file", bytes);
    for (int octave = 0; octave < 9; ++octave)
        for (const char letter : std::string("ABCDEFG"))
            for (int layer = 0; layer < 6; ++layer)
                create_symlink(file, file.parent_path() /
                                         fmt::format("{}{}v{}.flac", letter, octave, layer));
    return file.parent_path();
}

} // namespace tavrin::test
