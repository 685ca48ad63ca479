/*
 * Checks how audio becomes a wavetable: choosing a period, cutting and resampling frames, mixing
 * channels, and finding and loading the user's files. The first test works on plain samples, and
 * the later ones go through WAV bytes or files in a sandbox. Inputs are shaped so that a value in
 * a frame tells which sample it came from.
 */
#include "dsp/wavetable/import.h"
#include "support/audio_files.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

#include <numeric>

namespace tavrin {
namespace {

using namespace test;
using testing::ElementsAre;

// Each sample equals its own index, so a frame's first value is the position where it was cut.
std::vector<float> ramp(std::size_t length) {
    std::vector<float> samples(length);
    std::iota(samples.begin(), samples.end(), 0.0F);
    return samples;
}

TEST(WavetableImport, GuessesThePeriodAndPicksFramesEvenly) {
    const struct {
        std::size_t length;
        std::optional<std::size_t> declared;
        std::size_t frames, period, last_start;
    } cases[] = {
        {2048 * 64, {}, 64, 2048, 2048 * 63},
        {512 * 3, {}, 3, 512, 1024},
        {2048 * 300, {}, 256, 2048, 2048 * 299},
        {3000, {}, 1, 3000, 0},
        {9000, {}, 4, 2048, 2048 * 3},
        {3000, 700, 4, 700, 2100},
        {1024, 4096, 1, 1024, 0},
    };
    for (const auto& [length, declared, count, period, last_start] : cases) {
        const std::vector<WaveFrame> frames = frames_from_samples(ramp(length), declared);
        ASSERT_EQ(frames.size(), count) << length;
        EXPECT_EQ(frames.front()[FRAME_SIZE / 2], period / 2) << length;
        EXPECT_EQ(frames.back()[0], last_start) << length;
    }
    // Between the samples of a short period, the last of which leads back to the first.
    const WaveFrame frame = frames_from_samples(ramp(256), {}).front();
    // A period of 256 gives eight points for each sample, so point 13 lies at 1.625. Four points
    // from the end is position 255.5, halfway between 255 and the first sample, 0.
    EXPECT_EQ(frame[13], 13.0F / 8);
    EXPECT_EQ(frame[FRAME_SIZE - 4], 255.0F / 2);
}

TEST(WavetableImport, TakesThePeriodFromAUsableNote) {
    // Only the first note is usable and gives 4096 / 256 = 16 frames. A period that is too small,
    // a damaged note or a missing marker falls back to the guess of 2048, hence 2.
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"<!>256 01000000 wavetable", 16},
        {"<!>16 01000000 wavetable", 2},
        {"<!>256 \xFF 1000000 wavetable", 2},
        {"256 01000000 wavetable", 2},
    };
    for (const auto& [note, frames] : cases) {
        const std::string bytes = wav_file(sine_wave(4096, 256), {}, riff_chunk("clm ", note));
        EXPECT_EQ(frames_from_wav(bytes).value().size(), frames) << note;
    }
}

TEST(WavetableImport, MixesTheChannelsOfAsMuchAsTheFileHolds) {
    std::vector<double> values;
    for (std::size_t i = 0; i < 20; ++i) values.insert(values.end(), {0.5, -0.25});
    std::string bytes = wav_file(values, {.channels = 2, .bits = 8});
    bytes.resize(bytes.size() - 9); // 15 frames and a half

    const WaveFrame frame = frames_from_wav(bytes).value().at(0);
    EXPECT_EQ(frame[0], 0.125F);
    // The cut frame still counts as the sixteenth, with silence for its missing channel: (0.5 + 0)
    // / 2 = 0.25.
    EXPECT_EQ(frame[FRAME_SIZE / 16 * 15], 0.25F);

    // Without that half frame 15 frames remain, one fewer than the least that is accepted.
    bytes.pop_back();
    EXPECT_EQ(frames_from_wav(bytes).error(), "WAV file is too short to be a wavetable");
}

TEST(WavetableImport, ListsAndLoadsTheUsersFiles) {
    const Sandbox sandbox;
    const Path sine = sandbox.write("wavetables/a sine.wav", wav_file(sine_wave(600, 600, 0.1)));
    const Path text = sandbox.write("wavetables/Text.WAV", "not audio");
    sandbox.write("wavetables/notes.txt", "");
    // The extension matches in either case, and capitals sort before small letters. Listing
    // doesn't check the contents, so the bad file fails only when loaded.
    EXPECT_THAT(list_wavetables(), ElementsAre(text, sine));

    const auto table = load_wav(sine).value();
    EXPECT_EQ(table->name, "a sine");
    // A twelfth of a cycle is 30 degrees, where a sine is at 0.5. The file peaks at 0.1, so
    // loading must have scaled it up to 1.
    EXPECT_NEAR(table->sample(0, 0, 1.0F / 12), 0.5, 1e-3);
    EXPECT_EQ(load_wav(text).error(), "not a WAV file: no RIFF tag found");
    EXPECT_EQ(load_wav(sandbox.path() / "gone.wav").error(), "No such file or directory");
}

TEST(WavetableImport, WildValuesGiveAFiniteTable) {
    const Sandbox sandbox;
    const AudioFileFormat floats{.channels = 2, .bits = 32, .is_float = true};
    // Near the peaks, two channels of 3e38 add up to more than a float can hold, so a careless sum
    // would turn infinite.
    const auto table = load_wav(sandbox.write("x.wav", wav_file(sine_wave(600, 60, 3e38), floats)));
    EXPECT_TRUE(std::ranges::all_of(table.value()->data, [](float x) { return std::isfinite(x); }));
}

} // namespace
} // namespace tavrin
