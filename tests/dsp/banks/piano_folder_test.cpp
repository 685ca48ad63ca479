/*
 * Checks how a folder of plain note recordings becomes a playable bank. It starts with the grammar
 * of the file names and the listing of sets, then loads small folders and looks at the key and
 * velocity ranges, the trimming and the errors. Steady samples with distinct values show which
 * file ended up in which region.
 */
#include "bank_fixture.h"
#include "dsp/banks/sample_names.h"
#include "dsp/banks/sample_sets.h"

#include <fmt/format.h>

namespace tavrin::test {
namespace {

using testing::ElementsAre;
using PianoFolder = BankFixture;

TEST(SampleNames, FollowTheirGrammarToTheLetter) {
    EXPECT_EQ(parse_name("A0v1.wav"), (PianoSampleName{21, 1}));
    EXPECT_EQ(parse_name("C#-1v03.flac"), (PianoSampleName{1, 3}));
    EXPECT_EQ(parse_name("bb4v+2.wav"), (PianoSampleName{70, 2}));
    // This layer is the largest that 32 bits hold, and the one ending in 6 below is just past it.
    // Among the other names refused, G#9 would be key 128 and C-2 would be below 0.
    EXPECT_EQ(parse_name("G9v4294967295.wav"), (PianoSampleName{127, 4294967295}));
    for (const char* name : {"A0v1.WAV", "A0V1.wav", "Av1.wav", "A0v.wav", "0v1.wav", "Cb4v1.wav",
                             "G#9v1.wav", "C-2v1.wav", "C2147483647v1.wav", "A0v4294967296.wav"})
        EXPECT_FALSE(parse_name(name)) << name;

    // Release number n belongs to key n + 20, held at 127. The largest number must not wrap round
    // when the 20 is added.
    EXPECT_EQ(parse_release_name("rel1.wav"), 21);
    EXPECT_EQ(parse_release_name("rel4294967295.flac"), 127);
    for (const char* name : {"Rel1.wav", "rel.wav", "rel-1.wav", "rel1.WAV"})
        EXPECT_FALSE(parse_release_name(name)) << name;
}

TEST(SampleSets, AreTheInstrumentsOfEachSubfolderOrElseItsNotes) {
    const Sandbox sandbox;
    for (const char* file :
         {"loose.sfz", "b/z.SFZ", "b/1/2/z.sfz", "b/A0v1.wav", "c/1/2/3/deep.sfz",
          "c/1/2/3/A0v1.wav", "d/1/2/3/4/A0v1.wav", "e/A0v1.flac", "f/A0v1.WAV", "Z\xFF/A0v1.wav"})
        sandbox.write(file, "");

    const Path& root = sandbox.path();
    // The sets come in order of subfolder. Folder b has instruments, so its notes do not count. In
    // c the instrument lies too deep but the note does not, while in d the note is too deep as
    // well. A byte that is not UTF-8 is replaced in the name and kept in the path.
    EXPECT_THAT(list_sets(root),
                ElementsAre(SampleSet{"Z\uFFFD", root / "Z\xFF"},
                            SampleSet{"z", root / "b/1/2/z.sfz"}, SampleSet{"z", root / "b/z.SFZ"},
                            SampleSet{"c", root / "c"}));
    EXPECT_THAT(list_sets(root / "missing"), ElementsAre());
}

TEST_F(PianoFolder, SharesOutKeysAndVelocities) {
    sandbox.write("Grand/E1v1.wav", steady_wav(5));
    sandbox.write("Grand/A0v10.wav", steady_wav(3));
    sandbox.write("Grand/A0v2.wav", steady_wav(1));
    sandbox.write("Grand/A0v2.flac", flac_file(std::vector(1000, 2 / 32768.0), {.rate = 1000}));
    sandbox.write("Grand/sub/C1v7.wav", steady_wav(4));
    sandbox.write("Grand/rel2.wav", steady_wav(6));
    sandbox.write("Grand/demo.wav", steady_wav(7));

    const SampleBank bank = load("Grand/").value();
    // The notes are A0, C1 and E1, keys 21, 24 and 28. Each takes the keys nearest to it, and key
    // 26, two away from both C1 and E1, falls to both. Layers sort by number, so 10 follows 2, and
    // the three of A0 share the velocities in thirds.
    EXPECT_EQ(keys_of(bank), (Ranges{{0, 22}, {0, 22}, {0, 22}, {23, 26}, {26, 127}, {22, 22}}));
    EXPECT_EQ(velocities_of(bank),
              (Ranges{{0, 41}, {42, 84}, {85, 127}, {0, 127}, {0, 127}, {0, 127}}));
    for (std::size_t i = 0; i < bank.regions.size(); ++i) {
        EXPECT_EQ(left_at(bank.samples.at(bank.regions[i].sample), 0), i + 1);
        EXPECT_EQ(bank.regions[i].release, i == 5);
    }
    EXPECT_EQ(bank.regions[3].pitch_keycenter, 24);
    EXPECT_EQ(bank.name, "Grand");
    EXPECT_EQ(bank.bytes, 6 * 1000 * 4);
    EXPECT_EQ(bank.gain, 5);
    EXPECT_EQ(bank.undamped_from, 89);
    EXPECT_EQ(progress.fraction.load(), 1);
}

TEST_F(PianoFolder, KeepsSixLayers) {
    for (int layer = 1; layer <= 8; ++layer)
        sandbox.write(fmt::format("p/C4v{}.wav", layer), steady_wav(layer));
    const SampleBank bank = load("p").value();
    // Eight layers would have 16 velocities each. Layers 3 and 6 go, and their shares pass to 4
    // and 7, which therefore span 32 velocities.
    EXPECT_EQ(velocities_of(bank),
              (Ranges{{0, 15}, {16, 31}, {32, 63}, {64, 79}, {80, 111}, {112, 127}}));
    EXPECT_EQ(bank.samples.size(), 6);
    EXPECT_EQ(left_at(bank.samples[bank.regions[2].sample], 0), 4);
}

TEST_F(PianoFolder, CutsAndFadesItsSamples) {
    const std::string five_seconds = steady_wav(19200, 240000, 48000);
    sandbox.write("p/E7v1.wav", five_seconds);
    sandbox.write("p/rel1.wav", five_seconds);
    const SampleBank bank = load("p").value();

    ASSERT_EQ(bank.samples[0].frames(), 220500);
    EXPECT_EQ(bank.samples[1].frames(), 176400);
    // The fade lasts 0.4 seconds, 19200 frames at this rate. As the steady value is also 19200,
    // each value equals its distance from the last frame.
    for (const int from_end : {0, 4800, 9600, 19200})
        EXPECT_EQ(left_at(bank.samples[0], 220499 - from_end), from_end);
}

TEST_F(PianoFolder, FailsOnlyWithoutASingleNoteToPlay) {
    const std::string folder = sandbox.path() / "p";
    sandbox.write("p/rel1.wav", steady_wav(1));
    EXPECT_EQ(load("p").error(), "no piano samples (like A0v1.wav) found in " + folder);

    sandbox.write("p/C4v1.wav", "garbage");
    sandbox.write("p/C5v1.wav", "");
    // When no note can be read, the error is that of the first one, C4.
    EXPECT_EQ(load("p").error(), folder + "/C4v1.wav: no RIFF tag found");

    sandbox.write("p/C5v1.wav", steady_wav(1));
    // One readable note is enough. The broken C4 keeps its place in the bank as two frames of
    // silence.
    EXPECT_THAT(load("p").value().samples[0].data, ElementsAre(0, 0, 0, 0));

    for (const auto& [extension, bytes, fault] : cut_samples()) {
        const Path cut = sandbox.write(fmt::format("{0}/C4v1.{0}", extension), bytes);
        EXPECT_EQ(load(extension).error(), cut.native() + ": " + fault);
    }

    progress.cancelled.store(true);
    EXPECT_EQ(load("p").error(), "cancelled");
}

} // namespace
} // namespace tavrin::test
