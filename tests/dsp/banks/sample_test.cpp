/*
 * Checks the reading of one audio file into 16-bit stereo, and the gain that evens out the
 * loudness of a set. The reading tests write bytes to a temporary folder and compare the decoded
 * values, lengths and error texts. The gain tests use synthetic bursts whose loudness is simple to
 * work out by hand.
 */
#include "dsp/banks/sample.h"

#include "dsp/banks/loudness.h"
#include "support/audio_files.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cmath>

namespace tavrin::test {
namespace {

using testing::ElementsAre;

class ReadAudio : public testing::Test {
protected:
    Result<Sample> read(const Path& name, std::string_view bytes, std::size_t limit = 1000000) {
        return read_audio(sandbox.write(name, bytes), limit, progress);
    }

    Sandbox sandbox;
    LoadProgress progress;
};

TEST_F(ReadAudio, EveryWidthComesOutAtTheSameLevel) {
    // Two frames of four channels, of which the first two channels are kept. Those values fit even
    // 8 bits exactly, so each width must give the same result: 0.5 becomes 16384.
    const std::vector<double> four_channels{0.5, -1, 0.1, 0.2, -0.25, 0.75, 0.3, 0.4};
    for (const unsigned bits : {8, 16, 24, 32}) {
        const AudioFileFormat format{.channels = 4, .rate = 22050, .bits = bits};
        for (const Sample& sample : {read("a.flac.wav", wav_file(four_channels, format)).value(),
                                     read("a.FLAC", flac_file(four_channels, format)).value()}) {
            EXPECT_THAT(sample.data, ElementsAre(16384, -32768, -8192, 24576)) << bits;
            EXPECT_EQ(sample.rate, 22050);
        }
    }
    // Floats beyond full scale are held at the limits and do not wrap round. A mono file fills
    // both sides.
    const std::string floats = wav_file({1.5, -1.5, 0.99999}, {.bits = 32, .is_float = true});
    EXPECT_THAT(read("mono", floats).value().data,
                ElementsAre(32767, 32767, -32768, -32768, 32766, 32766));
}

TEST_F(ReadAudio, StopsAtTheLimitAndSoNeverMeetsDamageBeyondIt) {
    // About 75000 of the 100000 frames survive the cut. A limit of 44100 ends before the break,
    // and the default limit runs into it. Even a limit of 0 yields one frame.
    const std::string bytes = wav_file(sine_wave(100000, 50)).substr(0, 150000);
    EXPECT_EQ(read("a.wav", bytes, 44100).value().frames(), 44100);
    EXPECT_EQ(read("a.wav", bytes, 0).value().frames(), 1);
    EXPECT_EQ(read("a.wav", bytes).error(),
              (sandbox.path() / "a.wav").native() + ": Failed to read enough bytes.");

    progress.cancelled.store(true);
    EXPECT_EQ(read("a.wav", bytes, 44100).error(), "cancelled");
}

TEST_F(ReadAudio, NamesTheFileThatCannotBeOpened) {
    const std::string path = sandbox.path() / "a.wav";
    EXPECT_EQ(read_audio(path, 1, progress).error(), path + ": No such file or directory");
    // Opening a pipe for reading would wait for a writer, so it has to be refused by its kind.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    EXPECT_EQ(read_audio(path, 1, progress).error(), path + ": not a regular file");
}

/// Two seconds at 1 kHz, of which the first holds `level` for `frames` frames.
Sample burst(std::int16_t level, std::size_t frames = 1000) {
    // The second half stays at full level, which would upset the expected gains if more than the
    // first second were measured.
    Sample sample{std::vector<std::int16_t>(4000, 32767), 1000};
    for (std::size_t i = 0; i < 2000; ++i) sample.data[i] = i / 2 < frames ? level : 0;
    return sample;
}

TEST(Normalisation, BringsTheMedianForteNoteToOneLoudness) {
    const std::vector<Sample> samples{burst(2000), burst(-3000), burst(20000, 1), burst(0),
                                      Sample{{4000, 4000, 0, 0}, 2}};
    // Of two notes the louder serves as median, so 2000 and 3000 give 3000. Silent samples,
    // release regions and regions that velocity 100 does not reach are left out, and with nothing
    // left the gain is 1. A short click is limited by its peak instead, to 17500, or to 10500 when
    // every region is a one-shot. The gain stays within 0.2 and 5.
    const std::pair<std::vector<SampleRegion>, double> cases[] = {
        {{{.sample = 0}, {.sample = 1}}, 6051.0 / 3000},
        {{{.sample = 0}, {.sample = 3}, {.sample = 3}, {.sample = 1, .hivel = 99}}, 6051.0 / 2000},
        {{{.sample = 0, .volume = 2}}, 6051.0 / 4000},
        {{{.sample = 2}, {.sample = 2, .one_shot = true}}, 17500.0 / 20000},
        {{{.sample = 2, .one_shot = true}}, 10500.0 / 20000},
        {{{.sample = 4}}, 6051.0 / 4000},
        {{{.volume = 0.01F}}, 5},
        {{{.volume = INFINITY}}, 0.2},
        {{{.release = true}, {.lovel = 101}, {.sample = 3, .volume = INFINITY}}, 1},
    };
    for (const auto& [regions, gain] : cases)
        EXPECT_NEAR(normalisation(samples, regions), gain, 1e-6);
}

TEST(Normalisation, ReportsWhatItMeasuredWhenAsked) {
    const auto report = [](const std::optional<std::string>& variable, SampleRegion region) {
        const ScopedVariable debug("TAVRIN_DEBUG_NORM", variable);
        testing::internal::CaptureStderr();
        normalisation(std::vector{burst(1000, 25)}, std::vector{region});
        return testing::internal::GetCapturedStderr();
    };
    // The burst fills 25 frames of a window of 50, so its rms is 1000 times the root of a half,
    // 707. An empty variable counts as set.
    EXPECT_EQ(report("", {}), "sample set loudness: rms 707, peak 1000\n");
    EXPECT_EQ(report("", {.release = true}), "");
    EXPECT_EQ(report({}, {}), "");
}

} // namespace
} // namespace tavrin::test
