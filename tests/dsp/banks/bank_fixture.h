#pragma once

#include "dsp/banks/sample_bank.h"
#include "support/audio_files.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

#include <utility>

namespace tavrin::test {

using Ranges = std::vector<std::pair<int, int>>;

inline Ranges keys_of(const SampleBank& bank) {
    Ranges ranges;
    for (const SampleRegion& region : bank.regions) ranges.emplace_back(region.lokey, region.hikey);
    return ranges;
}

inline Ranges velocities_of(const SampleBank& bank) {
    Ranges ranges;
    for (const SampleRegion& region : bank.regions) ranges.emplace_back(region.lovel, region.hivel);
    return ranges;
}

/// A WAV file that holds one 16-bit value throughout, by which it can be recognised.
inline std::string steady_wav(int value, std::size_t frames = 1000, unsigned rate = 1000) {
    return wav_file(std::vector<double>(frames, value / 32768.0), {.rate = rate});
}

/// A sample that a copy broke off part way, and what its decoder says of it.
struct CutSample {
    const char* extension;
    std::string bytes;
    const char* fault;
};

inline std::vector<CutSample> cut_samples() {
    const std::vector<double> sine = sine_wave(20000, 50);
    const auto first_half = [](const std::string& file) { return file.substr(0, file.size() / 2); };
    return {{"wav", first_half(wav_file(sine)), "Failed to read enough bytes."},
            {"flac", first_half(flac_file(sine)), "unexpected end of stream"}};
}

inline int left_at(const Sample& sample, std::size_t frame) {
    return sample.data.at(frame * Sample::CHANNELS);
}

class BankFixture : public testing::Test {
protected:
    Result<SampleBank> load(const Path& relative) {
        return SampleBank::load(sandbox.path() / relative, progress);
    }

    Sandbox sandbox;
    LoadProgress progress;
};

} // namespace tavrin::test
