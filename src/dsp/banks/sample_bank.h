#pragma once

#include "dsp/banks/sample.h"
#include "shared/event.h"

#include <string>
#include <vector>

namespace tavrin {

inline constexpr Note HIGHEST_NOTE = NOTE_COUNT - 1;
inline constexpr std::uint8_t HIGHEST_VELOCITY = 127;

/// Says when a sample plays, and how. The names and the defaults are those of SFZ.
struct SampleRegion {
    std::size_t sample = 0; ///< An index into `SampleBank::samples`.

    // When
    bool release = false; ///< At the note-off instead of the note-on.
    Note lokey = 0, hikey = HIGHEST_NOTE;
    std::uint8_t lovel = 0, hivel = HIGHEST_VELOCITY;
    float lorand = 0, hirand = 1;
    std::uint32_t seq_length = 1, seq_position = 1; ///< Round robin, counted from 1.

    // Which frames
    std::size_t offset = 0;
    bool one_shot = false; ///< No note-off damps it.
    bool loop_on = false;  ///< Then the loop lies within the sample, and is not empty.
    std::size_t loop_start = 0, loop_end = 0;

    // Pitch
    float pitch_keycenter = 0; ///< The note that was recorded.
    float pitch_keytrack = 1;
    float tune = 0; ///< Cents.

    // Level and tone
    float volume = 1; ///< Linear.
    float amp_veltrack = 1;
    float rt_decay = 0;     ///< The dB that a release region loses each second the key is down.
    float ampeg_attack = 0; ///< Seconds.
    bool filter_on = false;
    float cutoff = 0; ///< Hz.
};

/// A sample set in memory. Immutable once loaded, so that the audio thread needs no lock.
struct SampleBank {
    /// Reads an SFZ instrument or, for any other extension, a folder of piano samples.
    static Result<SampleBank> load(const Path& path, LoadProgress& progress);
    static Result<SampleBank> load_sfz(const Path& path, LoadProgress& progress);
    static Result<SampleBank> load_piano_folder(const Path& folder, LoadProgress& progress);

    std::vector<Sample> samples;
    std::vector<SampleRegion> regions;
    std::string name;
    std::size_t bytes = 0;           ///< Of the audio.
    float gain = 1;                  ///< See `normalisation`.
    Note undamped_from = NOTE_COUNT; ///< A note-off damps only the notes below.
};

/// How much of a region's sample is worth its memory: the bass rings far longer than the treble.
float seconds_to_keep(const SampleRegion& region);

} // namespace tavrin
