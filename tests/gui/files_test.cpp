/*
 * Picks wavetables, tunings and sample sets as a user would, through lists, the file dialog and a
 * restored state, and compares the texts on the screen with the state that would be saved. The
 * answer of the dialog is set before the click that asks for it. Sample sets load on another
 * thread, so the tests wait for those with eventually_shows(), while an import from the dialog is
 * expected to show in the next frame.
 */
#include "gui/editor_rig.h"
#include "gui/widgets/frames.h"
#include "support/audio_files.h"

#include <thread>

namespace tavrin::test {
namespace {

using namespace gui;

class Files : public EditorRig {
protected:
    Path write_table(const Path& name) {
        // 4096 / 2048 = 2, the number of frames that the editor is expected to show.
        return sandbox.write(name, wav_file(sine_wave(4096, 2048)));
    }

    // A title, the note count and then the two pitches, of which the last, 2/1, is the octave
    // where the scale repeats.
    Path write_scale() { return sandbox.write("fifths.scl", "Fifths\n2\n3/2\n2/1\n"); }

    // Returns the folder of the set, as the sample lies right inside it. A sample that is no audio
    // makes a set that fails to load.
    Path write_set(const std::string& name,
                   std::string_view sample = wav_file(sine_wave(4800, 100))) {
        return sandbox.write("samples/" + name + "/C4v1.wav", sample).parent_path();
    }

    void open_sampler() {
        // Set before opening, so that the first frame already finds the sampler chosen.
        shared.set_choice(param::engine, EngineKind::Sampler);
        open();
    }
};

TEST_F(Files, WavetablesComeFromTheFolderOrTheDialog) {
    const Path listed = write_table("wavetables/Glass.wav");
    open();
    click("WT", layout.osc23);
    click("Harmonic", title_line(layout.osc23, 0));
    click("Glass");
    EXPECT_TRUE(shows("Wavetable “Glass” · 2 frames → OSC 2"));
    EXPECT_TRUE(shows("Glass · 2f", layout.osc23));
    EXPECT_EQ(shared.choice<TableChoice>(param::osc2_table), TableChoice::Custom);

    frame({}, 3); // until the message has gone
    dialog_answer = sandbox.write("broken.wav", "no audio");
    click("Glass", title_line(layout.osc23, 0));
    click("Import WAV…");
    EXPECT_TRUE(shows("Could not import wavetable: "));
    // The failed import leaves the table of OSC 2 as it was.
    EXPECT_EQ(saved().wavetables[1], listed);
}

TEST_F(Files, CustomWithoutATablePreviewsTheOneThatPlays) {
    shared.set_choice(param::osc1_wave, Waveform::Wavetable);
    shared.set_choice(param::osc1_table, TableChoice::Custom);
    open();
    EXPECT_TRUE(shows("Custom", layout.osc1));
    EXPECT_TRUE(shows("Classic ·", layout.osc1));
}

TEST_F(Files, ScalaDialogReportsEveryOutcome) {
    open();
    const std::pair<Result<std::optional<Path>>, std::string_view> failures[] = {
        {Failure("Install a file dialog"), "Install a file dialog"},
        {sandbox.path() / "gone.scl", "gone.scl: No such file or directory"},
        {sandbox.write("bad.scl", "Only a title\n"), "Not a valid .scl file: missing note count"},
    };
    for (const auto& [answer, message] : failures) {
        dialog_answer = answer;
        click("Load .scl…");
        EXPECT_TRUE(shows(message)) << message;
    }
    EXPECT_EQ(value(param::tuning), 0);

    dialog_answer = write_scale();
    click("Load .scl…");
    EXPECT_TRUE(shows("Fifths (2 notes)"));
    EXPECT_EQ(saved().scala, write_scale());
}

TEST_F(Files, AMessageLastsItsTimeHoweverLongTheDialogWasOpen) {
    open();
    dialog_answer = write_scale();
    click("Load .scl…");
    // These 30 s stand for the time in the dialog and must not use up the message. It is then 2.4
    // + 1/60 = 2.42 s old and still there, and 0.1 s and one more frame later it is 2.53 s old and
    // gone.
    frame({}, 30);
    frame({}, 2.4);
    EXPECT_TRUE(shows("Tuning “Fifths” · 2 notes per octave"));
    frame({}, 0.1);
    EXPECT_FALSE(shows("notes per octave"));
}

TEST_F(Files, SamplerStartsWithTheFirstSetAndSavesTheChosenOneInPresets) {
    open_sampler();
    EXPECT_TRUE(shows("No sample sets in"));
    write_set("Alpha");
    const Path upright = write_set("Upright");
    click("Choose sample set");
    // The sets were written after the app had looked at the folder, so it has to be told to look
    // again.
    click("Rescan samples folder");
    EXPECT_TRUE(eventually_shows("Loaded: Alpha"));

    click("SET Alpha");
    click("Upright");
    EXPECT_TRUE(eventually_shows("Loaded: Upright"));
    EXPECT_TRUE(shows("Gonzalo and Roberto"));
    EXPECT_EQ(saved().sample_set, upright);

    click("Save");
    tap(window::Key::Enter);
    // A preset holds the name of the set, while the saved state holds its path.
    EXPECT_THAT(read_file(sandbox.path() / "presets/Init Copy.json").value(),
                testing::HasSubstr(R"("sample_set": "Upright")"));
}

TEST_F(Files, ASetThatFailedIsTriedAgainOnlyWhenTheUserAsks) {
    const std::function<void()> ways_to_ask[] = {
        [&] { click("SET Grand"), click("Grand", layout.piano.moved(0, 24).cut_top(24)); },
        [&] { click("SET Grand"), click("Rescan samples folder"); },
        [&] { click("◀"); },
    };
    sandbox.write("presets/p.json", R"({"name":"P","params":{"engine":2},"sample_set":"Grand"})");
    for (const auto& ask : ways_to_ask) {
        write_set("Grand", "no audio");
        // Nothing is written to this folder, so the request fails, and it replaces the set that an
        // earlier pass left loaded in the bank.
        bank.request(sandbox.path() / "another set");
        open_sampler();
        while (bank.status().tag != LoadStatus::Tag::Failed) std::this_thread::yield();

        write_set("Grand");
        // The set on the disk is good by now, yet drawing frames must not start another load.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(shows(bank.status().text.substr(0, 20)));
        ASSERT_EQ(bank.status().tag, LoadStatus::Tag::Failed);
        ask();
        EXPECT_TRUE(eventually_shows("Loaded: Grand"));
    }
}

TEST_F(Files, ARestoredStateReplacesEveryChoiceAndNoParameter) {
    const Path first_set = write_set("Alpha");
    const UiState full{.last_midi = sandbox.write("song.mid", ""),
                       .preset = "Velvet Pad",
                       .sample_set = write_set("Beta"),
                       .scala = write_scale(),
                       .wavetables = {std::nullopt, std::nullopt, write_table("t.wav")}};
    open_sampler();
    const ParamValues before = shared.snapshot();

    app->apply_ui_state(full.to_json());
    EXPECT_TRUE(eventually_shows("Loaded: Beta"));
    EXPECT_TRUE(shows("Velvet Pad *"));
    EXPECT_TRUE(shared.scale.get() && shared.custom_tables[2].get());
    EXPECT_EQ(shared.snapshot(), before);
    app->apply_ui_state("not JSON");
    EXPECT_EQ(saved(), full);

    const Path gone = sandbox.path() / "gone";
    // Paths that are gone are dropped: last_midi ends up empty, and the first set stands in for
    // the missing one. The scale and the tables, which this state leaves out, are cleared.
    app->apply_ui_state(UiState{.last_midi = gone, .preset = "Init", .sample_set = gone}.to_json());
    frame();
    EXPECT_EQ(saved(), (UiState{.preset = "Init", .sample_set = first_set}));
    EXPECT_FALSE(shared.scale.get() || shared.custom_tables[2].get());
}

} // namespace
} // namespace tavrin::test
