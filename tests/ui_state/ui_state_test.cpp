/*
 * Checks how the UI state passes through JSON, and how the files that it names are loaded. Reading
 * is forgiving: a bad field costs that field alone, and text that is no JSON object gives an empty
 * state. Loading works on a `Shared`, where a file that fails must leave the former scale or table
 * in place.
 */
#include "ui_state/ui_state.h"

#include "dsp/tuning/scala.h"
#include "dsp/wavetable/wavetable.h"
#include "shared/shared.h"
#include "support/audio_files.h"
#include "support/sandbox.h"
#include "ui_state/install_files.h"

#include <gmock/gmock.h>

namespace tavrin {
namespace {

using testing::ElementsAre;

TEST(UiState, WritesSixKeysInOrderAndReadsThemBack) {
    EXPECT_EQ(UiState{.preset = "Init"}.to_json(),
              R"({"last_midi":null,"preset":"Init","sample_set":null,"scala":null,)"
              R"("ui_scale":null,"wavetables":[null,null,null]})");

    const UiState full{"/a.mid", "\"Üsküdar\"\n", "/b\\c", "/d.scl", {"/e.wav", {}, "/f.wav"}};
    EXPECT_EQ(UiState::from_json(full.to_json()), full);
    // The byte FF is never valid in UTF-8, so this path comes back with U+FFFD and no longer names
    // the same file.
    EXPECT_EQ(UiState::from_json(UiState{.scala = "/\xFF.scl"}.to_json()).scala, "/\uFFFD.scl");
}

TEST(UiState, TakesWhatItCanUseFromAnyText) {
    // The 100000 nested brackets are valid JSON, but a parser that recursed without a limit would
    // overflow the stack. Wavetables keep their positions: in the last case 7 leaves slot 0 empty,
    // "/c" stays in slot 2, and "/d" has no slot.
    const std::pair<std::string, UiState> cases[] = {
        {"", {}},
        {R"({"preset":"Init")", {}},
        {R"(["preset"])", {}},
        {R"({"scala":)" + std::string(100000, '[') + std::string(100000, ']') + "}", {}},
        {R"({"preset":1,"scala":"/s","sample_set":[],"wavetables":"/w"})", {.scala = "/s"}},
        {R"({"wavetables":["/a"]})", {.wavetables = {"/a"}}},
        {R"({"wavetables":[7,null,"/c","/d"]})", {.wavetables = {{{}, {}, "/c"}}}},
    };
    for (const auto& [text, state] : cases)
        EXPECT_EQ(UiState::from_json(text), state) << text.substr(0, 80);
}

TEST(UiState, InstallsTheFilesThatCanBeReadAndKeepsTheOtherSlots) {
    const test::Sandbox sandbox;
    const Path wave = sandbox.write("wave.wav", test::wav_file(test::sine_wave(256, 256)));
    const Path broken = sandbox.write("broken", "?");
    Shared shared;

    InstalledFiles installed = install_files(
        {.scala = sandbox.write("s.scl", "Octaves\n1\n2/1\n"), .wavetables = {wave, broken, wave}},
        shared);
    EXPECT_TRUE(installed.scala);
    EXPECT_THAT(installed.wavetables, ElementsAre(true, false, true));
    EXPECT_EQ(shared.custom_tables[1].get(), nullptr);

    // Were the installed table read again, that would now fail.
    sandbox.write("wave.wav", "?");
    // Slot 0 names the file that it already holds, so it counts as installed without a read. Slot
    // 2 now fails and reports false, yet keeps the table of the first call.
    installed = install_files({.scala = broken, .wavetables = {wave, {}, broken}}, shared);
    EXPECT_FALSE(installed.scala);
    EXPECT_THAT(installed.wavetables, ElementsAre(true, false, false));
    EXPECT_EQ(shared.scale.get()->description, "Octaves");
    EXPECT_EQ(shared.custom_tables[2].get()->name, "wave");
}

} // namespace
} // namespace tavrin
