/*
 * Checks the path from SFZ text to a playable bank. The SfzText tests look at the parser alone:
 * where values end and which headers a region inherits from. The Sfz tests write a text and its
 * samples to a temporary folder, load them and examine the regions: units, limits, layers, loops
 * and errors. The last test plays extreme values through the engine. Samples are mostly steady or
 * a plain ramp at 1000 frames a second, so that frames read as milliseconds and a value tells its
 * origin.
 */
#include "bank_fixture.h"
#include "dsp/banks/sfz_text.h"
#include "support/engine_rig.h"

#include <fmt/format.h>

namespace tavrin::test {
namespace {

using testing::FieldsAre;

class Sfz : public BankFixture {
protected:
    Sfz() { sandbox.write("a.wav", steady_wav(1000)); }

    /// Every region plays a.wav unless it says otherwise.
    Result<SampleBank> load_text(const std::string& text, const Path& name = "Set.SFZ") {
        // The sample is set in a global header, so a text that opens a <global> of its own loses
        // it.
        sandbox.write(name, "<global> sample=a.wav\n" + text);
        return load(name);
    }

    SampleRegion region_of(const std::string& opcodes) {
        return load_text("<region> " + opcodes).value().regions.at(0);
    }
};

TEST(SfzText, FindsWhereAValueEnds) {
    // A value may contain spaces and runs up to the next name that is directly followed by an
    // equals sign: "y = 62" therefore remains part of x. A header, a line end or two slashes also
    // end it, and blanks at its end are dropped. When an opcode is repeated the last one counts.
    // An opcode before the first header, or under a header that is not known, does not reach the
    // region.
    const std::pair<std::string_view, std::optional<std::string_view>> cases[] = {
        {"<region>x=Grand C4.wav \t lo_2=60", "Grand C4.wav"},
        {" < REGION > X = 60 y = 62 ", "60 y = 62"},
        {"<region> x=1<region>x=2", "1"},
        {"<region> x=a//b\r\ny=2", "a"},
        {"<region> x= y=2", ""},
        {"<region> x=1\nx=a=b", "a=b"},
        {"\uFEFF<region> x=1", "1"},
        {"x=1\n<region>\nstray text\n<unclosed x=2", {}},
        {"<region><effect> x=1", {}},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(SfzText(text).regions().at(0).text("x"), value) << text;
}

TEST(SfzText, AValueIsNoLongerThanAPathCanBe) {
    const std::string text = "<global> x=" + std::string(100'000, '0') + " y=1 <region>";
    const SfzText sfz(text);
    // The value is cut to 4096 characters, but its whole length is skipped, so the rest is not
    // mistaken for text and y is still found.
    EXPECT_EQ(sfz.regions().at(0).text("x").value().size(), 4096U);
    EXPECT_EQ(sfz.regions().at(0).text("y"), "1");
}

TEST(SfzText, RegionsInheritFromTheHeadersStillOpen) {
    const SfzText sfz("<global> a=1 b=1 c=1 d=1 <master> b=2 c=2 d=2 <group> c=3 d=3 <region> d=4\n"
                      "<region> <master> a=5 <region> <group> b=6 <global> c=7 <region>");
    std::string seen;
    for (const SfzText::Region& region : sfz.regions()) {
        for (const char* opcode : {"a", "b", "c", "d"}) seen += region.text(opcode).value_or("-");
        seen += ' ';
    }
    // The digits are the values of a to d. The third region shows that a new master closes the old
    // group too: b, c and d fall back to the global 1. The last shows that a new global clears
    // everything before it.
    EXPECT_EQ(seen, "1234 1233 5111 --7- ");
}

TEST_F(Sfz, ReadsKeysAndSkipsRegionsThatCannotPlay) {
    const SampleBank bank =
        load_text("<region> key=60 lokey=1 <region> lokey=c#4 hikey=B4 pitch_keycenter=a-1\n"
                  "<region> lokey=-5 hikey=200 <region> key=60.0 lokey=3 trigger=release\n"
                  "<region> hikey=-1 <region> lokey=128 <region> trigger=first\n"
                  "<region> sample=missing.wav <global> <region> key=1")
            .value();
    // A valid key outweighs lokey, but 60.0 is not a valid key, so there lokey=3 counts. Ranges
    // are limited to 0 to 127. The regions left out lie wholly outside the keys, have an
    // unsupported trigger, name a missing file or, after the new <global>, have no sample.
    EXPECT_EQ(keys_of(bank), (Ranges{{60, 60}, {61, 71}, {0, 127}, {3, 127}}));
    EXPECT_EQ(bank.regions[0].pitch_keycenter, 60);
    EXPECT_EQ(bank.regions[1].pitch_keycenter, 9);
    // Without a key of its own the centre is lokey as written, before it is limited to 0.
    EXPECT_EQ(bank.regions[2].pitch_keycenter, -5);
    EXPECT_TRUE(bank.regions[3].release);
    EXPECT_EQ(bank.bytes, 4000); // one file, however many regions
    EXPECT_EQ(bank.name, "Set");
    // 128 lies past the last key, so every key is damped. A file name that contains "piano", in
    // capitals or not, gives 89 instead.
    EXPECT_EQ(bank.undamped_from, 128);
    EXPECT_EQ(load_text("<region>", "My PIANO.sfz").value().undamped_from, 89);
}

TEST_F(Sfz, ConvertsTheUnitsOfItsOpcodes) {
    const SampleRegion r =
        region_of("lovel=9.9 hivel=300 lorand=.25 hirand=0.5 seq_length=4 seq_position=0 "
                  "offset=7.9 loop_mode=one_shot tune=-30 transpose=2 pitch_keytrack=25 "
                  "volume=20 amp_veltrack=50 rt_decay=3 ampeg_attack=2 fil_type=lpf_2p cutoff=800");
    // Fractions are cut off, not rounded: 9.9 becomes 9. Velocities end at 127, and a sequence
    // position is at least 1.
    EXPECT_THAT(std::tie(r.lovel, r.hivel, r.lorand, r.hirand, r.seq_length, r.seq_position),
                FieldsAre(9, 127, 0.25F, 0.5F, 4, 1));
    // Transpose counts semitones and tune cents, so 2 * 100 - 30 makes 170.
    EXPECT_THAT(std::tie(r.offset, r.one_shot, r.tune, r.pitch_keytrack),
                FieldsAre(7, true, 170, 0.25F));
    // The volume is in decibels and becomes a factor: 20 dB is 10.
    EXPECT_THAT(
        std::tie(r.volume, r.amp_veltrack, r.rt_decay, r.ampeg_attack, r.filter_on, r.cutoff),
        FieldsAre(10, 0.5F, 3, 2, true, 800));
    EXPECT_FALSE(region_of("fil_type=hpf_2p cutoff=800").filter_on);

    // Values that are not finite, or that a float cannot hold, such as 1e99, count as absent and
    // leave the defaults.
    const SampleRegion absent = region_of("volume=nan tune=inf cutoff=-inf amp_veltrack=1e99");
    EXPECT_EQ(absent.volume, 1);
    EXPECT_EQ(absent.tune, 0);
    EXPECT_EQ(absent.amp_veltrack, 1);
    EXPECT_FALSE(absent.filter_on);
}

TEST_F(Sfz, FindsSamplesWrittenForAnotherSystemOrFormat) {
    sandbox.write("sub dir/b.flac", flac_file({0.5}));
    sandbox.write("sub dir/c.wav", steady_wav(7));
    // Neither name exists as written: b.wav is found as b.flac and c.ogg as c.wav. The backslash
    // counts as a folder separator, and the default path applies although it follows the regions.
    const SampleBank bank =
        load_text("<region> sample=b.wav <region> sample=c.ogg <control> default_path=sub dir\\")
            .value();
    EXPECT_EQ(left_at(bank.samples.at(0), 0), 16384);
    EXPECT_EQ(left_at(bank.samples.at(1), 0), 7);
}

TEST_F(Sfz, SaysWhyItFails) {
    const std::string folder = sandbox.path();
    EXPECT_EQ(load("gone.sfz").error(), "No such file or directory");
    EXPECT_EQ(load_text("").error(), "no playable regions in " + folder + "/Set.SFZ");
    sandbox.write("b.wav", steady_wav(1, 10, 0));
    // A missing sample merely drops its region, but one that is there and cannot be used fails the
    // whole load, even beside a good region.
    EXPECT_EQ(load_text("<region> <region> sample=b.wav").error(),
              folder + "/b.wav: sample rate is 0");
    for (const auto& [extension, bytes, fault] : cut_samples()) {
        const Path cut = sandbox.write(fmt::format("cut.{}", extension), bytes);
        // The cut leaves about 10000 of 20000 frames, so a loop that ends at 15000 has to read
        // past the break. The good regions on either side must not hide the fault.
        const std::string text = "<region> key=1 <region> key=2 sample=" + cut.filename().native();
        // A file that loops is read another way, up to its loop's end: here beyond the break.
        for (const char* loop : {"", " loop_mode=loop_continuous loop_start=10 loop_end=15000"})
            EXPECT_EQ(load_text(text + loop + " <region> key=3").error(),
                      cut.native() + ": " + fault)
                << extension << loop;
    }
    progress.cancelled.store(true);
    EXPECT_EQ(load("Set.SFZ").error(), "cancelled");
}

TEST_F(Sfz, ThinsLayersButNotTheirAlternatives) {
    sandbox.write("unread.wav", "garbage");
    std::string text;
    for (int layer = 0; layer < 7; ++layer)
        for (int turn = 1; turn <= 8; ++turn)
            text += fmt::format("<region> lovel={} hivel={} seq_length=8 seq_position={} {}\n",
                                10 * layer, 10 * layer + 9, turn,
                                layer == 3 ? "sample=unread.wav" : "");
    // Seven layers are one too many, so the one from 30 to 39 goes and its neighbour above widens
    // to 30 to 49. The eight alternatives of a layer stay together and count as one. The garbage
    // file belongs to the dropped layer, so the load succeeds only if that file is never read.
    Ranges expected;
    for (const auto& range : Ranges{{0, 9}, {10, 19}, {20, 29}, {30, 49}, {50, 59}, {60, 127}})
        expected.insert(expected.end(), 8, range);

    const SampleBank bank = load_text(text).value();
    EXPECT_EQ(velocities_of(bank), expected);
    EXPECT_EQ(bank.bytes, 4000);
}

TEST_F(Sfz, ClosesGapsBetweenLayersAndLeavesOverlaps) {
    const SampleBank bank =
        load_text("<group> key=1 <region> lovel=100 hivel=120 <region> lovel=5 hivel=63\n"
                  "<group> key=2 <region> lovel=20 hivel=90 <region> lovel=60\n"
                  "<region> trigger=release hivel=10")
            .value();
    // On key 1 the lower layer grows from 63 to 99 to meet the next at 100, and the top one is
    // raised to 127, but the lowest still starts at 5. The release region is not layered with the
    // notes, so its 10 is raised to 127 as well.
    EXPECT_EQ(velocities_of(bank), (Ranges{{100, 127}, {5, 99}, {20, 90}, {60, 127}, {0, 127}}));
}

TEST_F(Sfz, FadesOnlyASampleThatItCuts) {
    sandbox.write("long.wav", steady_wav(400, 30000));
    // The length kept falls as the key rises, here from 22 seconds at key 21 to 5 at key 100. A
    // release gets 4.
    const std::pair<std::string, std::size_t> cases[] = {
        {"key=21", 22000}, {"key=47", 11000}, {"key=100", 5000}, {"trigger=release", 4000}};
    for (const auto& [opcodes, frames] : cases) {
        const Sample sample = load_text("<region> sample=long.wav " + opcodes).value().samples[0];
        ASSERT_EQ(sample.frames(), frames);
        // The fade takes the last 400 frames and the steady value is 400, so the value 100 frames
        // before the last is 100.
        EXPECT_EQ(left_at(sample, frames - 101), 100);
    }
    // An uncut sample keeps its full value to the last frame.
    EXPECT_EQ(left_at(load_text("<region>").value().samples[0], 999), 1000);
}

/// Where each region loops, if it does.
using Loop = std::optional<std::pair<std::size_t, std::size_t>>;

std::vector<Loop> loops_of(const SampleBank& bank) {
    std::vector<Loop> loops;
    for (const SampleRegion& region : bank.regions)
        loops.push_back(region.loop_on ? Loop({region.loop_start, region.loop_end}) : Loop());
    return loops;
}

TEST_F(Sfz, LoopsWhereTheRegionSays) {
    // A loop needs one of the two loop modes, in lower case, and an end beyond its start.
    // Positions lose their fractions, and a negative start becomes 0. The file is then read to 8
    // frames past the loop's end, 300 + 8 = 308, or to its own end if that comes first.
    const struct {
        const char* opcodes;
        Loop loop;
        std::size_t frames;
    } cases[] = {
        {"loop_mode=loop_continuous loop_start=100 loop_end=300", {{100, 300}}, 308},
        {"loop_mode=loop_sustain loop_start=250.9 loop_end=1000.5", {{250, 1000}}, 1000},
        {"loop_mode=loop_continuous loop_start=-20 loop_end=300", {{0, 300}}, 308},
        {"loop_mode=no_loop loop_start=100 loop_end=300", {}, 1000},
        {"loop_mode=one_shot loop_start=100 loop_end=300", {}, 1000},
        {"loop_mode=Loop_Continuous loop_start=100 loop_end=300", {}, 1000},
        {"loop_start=100 loop_end=300", {}, 1000},
        {"loop_mode=loop_continuous loop_start=100", {}, 1000},
        {"loop_mode=loop_continuous loop_start=300 loop_end=100", {}, 1000},
    };
    for (const auto& [opcodes, loop, frames] : cases) {
        const SampleBank bank = load_text(std::string("<region> ") + opcodes).value();
        EXPECT_EQ(loops_of(bank), std::vector{loop}) << opcodes;
        EXPECT_EQ(bank.samples.at(0).frames(), frames) << opcodes;
    }

    // Each region keeps its own loop, and the file is read as far as the last one needs.
    const SampleBank shared =
        load_text("<group> loop_mode=loop_sustain <region> loop_start=100 loop_end=300\n"
                  "<region> loop_start=200 loop_end=600 <region>")
            .value();
    // The third region inherits the mode but has no loop points. It gets no loop, and the file
    // still ends at 600 + 8.
    EXPECT_EQ(loops_of(shared), (std::vector<Loop>{{{100, 300}}, {{200, 600}}, {}}));
    EXPECT_EQ(shared.samples.at(0).frames(), 608);
}

TEST_F(Sfz, CrossfadesALoopAndDropsOneThatDoesNotFit) {
    // In this ramp each value is its own frame number, so a blend of two places can be worked out.
    std::vector<double> ramp;
    for (int i = 0; i < 1000; ++i) ramp.push_back(i / 32768.0);
    sandbox.write("a.wav", wav_file(ramp, {.rate = 1000}));

    const std::string loop = "loop_mode=loop_sustain loop_start=100 loop_end=";
    const SampleBank bank = load_text("<region> loop_crossfade=9 " + loop + "500").value();
    EXPECT_TRUE(bank.regions[0].loop_on);
    EXPECT_EQ(bank.samples[0].frames(), 508);
    // Nine seconds would be 9000 frames, but just 100 precede the loop's start, so the crossfade
    // covers frames 400 to 499. Halfway, 449 is mixed evenly with 49, one loop length earlier,
    // which makes 249. The last frame has become 99, which leads straight on to the 100 at the
    // loop's start.
    for (const auto& [frame, value] : Ranges{{399, 399}, {449, 249}, {499, 99}, {500, 500}})
        EXPECT_EQ(left_at(bank.samples[0], frame), value);

    // The loop starts at 100, so these ends show that 17 frames are enough and 16 are not. The end
    // may equal the file's 1000 frames but not exceed them.
    for (const char* end : {"117", "1000"}) EXPECT_TRUE(region_of(loop + end).loop_on) << end;
    for (const char* end : {"50", "116", "1001", "1e30"})
        EXPECT_FALSE(region_of(loop + end).loop_on) << end;
}

TEST_F(Sfz, NoNumberMakesTheOutputNonFinite) {
    std::string text = "<master> loop_mode=loop_continuous loop_start=10 loop_end=900\n";
    // Each pair of opcode and value gets a key of its own, ten times five in all, so a failure
    // names the pair by its note.
    Note key = 0;
    for (const char* opcode : {"cutoff", "volume", "tune", "transpose", "rt_decay", "amp_veltrack",
                               "pitch_keytrack", "offset", "ampeg_attack", "loop_crossfade"})
        for (const char* value : {"-3e38", "-500", "0", "700", "3e38"})
            text += fmt::format("<group> key={} {}={} <region> <region> trigger=release\n", key++,
                                opcode, value);
    const auto bank = std::make_shared<SampleBank>(load_text(text).value());

    for (const float rate : {1000.0F, 768000.0F}) {
        EngineRig rig({{param::engine, EngineKind::Sampler}}, rate);
        rig.shared.banks.send(bank);
        for (Note note = 0; note < key; ++note) {
            // The bend alternates between its upper extreme and none, to push the pitch further
            // still.
            rig.send(Event::pitch_bend(note % 2 == 0 ? 1 : 0));
            rig.press(note, 0.5F);
            ASSERT_LE(peak(rig.render_frames(500).left), 1) << +note;
            // Lifting the key brings in the release region, which carries the same extreme value.
            rig.lift(note);
            ASSERT_LE(peak(rig.render_frames(500).left), 1) << +note;
        }
    }
}

} // namespace
} // namespace tavrin::test
