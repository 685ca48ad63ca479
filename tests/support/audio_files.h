#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Makers of small audio files. Values are interleaved, and full scale is 1.

namespace tavrin::test {

struct AudioFileFormat {
    unsigned channels = 1;
    unsigned rate = 48000;
    unsigned bits = 16;
    bool is_float = false;   ///< WAV only.
    bool extensible = false; ///< WAV only.
};

/// `extra_chunks` go between the format and the data.
std::string wav_file(const std::vector<double>& values, const AudioFileFormat& format = {},
                     std::string_view extra_chunks = {});

std::string flac_file(const std::vector<double>& values, const AudioFileFormat& format = {});

/// One chunk of a WAV file, padded to an even size.
std::string riff_chunk(std::string_view id, std::string_view body);

/// `frames` values of a sine whose period is given in frames.
std::vector<double> sine_wave(std::size_t frames, double period, double amplitude = 0.5);

} // namespace tavrin::test
