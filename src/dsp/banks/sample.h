#pragma once

#include "dsp/banks/load_progress.h"
#include "formats/audio_decoder.h"

#include <cstdint>
#include <vector>

namespace tavrin {

/// One decoded audio file. Sixteen bits take half the memory of floats.
struct Sample {
    static constexpr std::size_t CHANNELS = 2;

    /// 46 minutes at 48 kHz. A few kilobytes of FLAC can claim, and deliver, far more.
    static constexpr std::size_t MAX_FRAMES = std::size_t{1} << 27;

    /// Stands in for a file that is not read.
    static Sample silence() { return {std::vector<std::int16_t>(2 * CHANNELS), 44100}; }

    std::size_t frames() const { return data.size() / CHANNELS; }
    std::size_t bytes() const { return data.size() * sizeof(std::int16_t); }

    /// Takes the last 0.4 s down to silence, so that a sample that was cut does not end in a click.
    void fade_out();

    /// Blends the end of a loop into what precedes its start, so that the wrap is seamless.
    void crossfade_loop(std::size_t start, std::size_t end, float seconds);

    std::vector<std::int16_t> data; ///< Left and right in turn.
    float rate = 0;                 ///< In Hz.
};

/// A decoder and the file that it reads. A failure to open or to decode names the file, so that
/// one bad sample among hundreds can be found.
struct AudioFile {
    Path path;
    std::unique_ptr<AudioDecoder> decoder;
};

/// Opens a file as FLAC if its extension says so, and otherwise as WAV.
Result<AudioFile> open_audio(const Path& path);

/// Decodes the first two channels up to `limit` frames, or one if that is 0.
Result<Sample> decode_audio(AudioFile& file, std::size_t limit, const LoadProgress& progress);

/// `open_audio`, then `decode_audio`.
Result<Sample> read_audio(const Path& path, std::size_t limit, const LoadProgress& progress);

} // namespace tavrin
