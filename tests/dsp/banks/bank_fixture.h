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
