#pragma once

#include "dsp/wavetable/wavetable.h"
#include "util/files.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tavrin {

/// The WAV files in the user's wavetable folder, sorted.
std::vector<Path> list_wavetables();

/// Makes a table of a WAV file. Can take a tenth of a second: not for the audio thread.
Result<std::shared_ptr<const Wavetable>> load_wav(const Path& path);

/// The frames that the bytes of a WAV file hold, its channels mixed.
Result<std::vector<WaveFrame>> frames_from_wav(std::string_view bytes);

/// Cuts a recording, which must not be empty, into periods of `frame_size` samples or a guessed
/// size, picks at most 256 evenly, and resamples each to a frame.
std::vector<WaveFrame> frames_from_samples(std::span<const float> samples,
                                           std::optional<std::size_t> frame_size);

} // namespace tavrin
