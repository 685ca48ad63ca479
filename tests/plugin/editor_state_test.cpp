/*
 * Runs the editor's frames without a host, to check what passes between it and the plugin's
 * parameters and saved state. A value set through shared stands for an edit in the editor, one set
 * through params for a change by the host. After each frame report_edits passes the edits on, and
 * the callback given to params records the gestures. Interface choices are saved as text in
 * params, from which a restored project comes back.
 */
#include "plugin/editor_state.h"

#include "built/user_files.h"
#include "dsp/banks/bank_loader.h"
#include "gui/state/preset_list.h"
#include "plugin/tavrin_params.h"
#include "presets/factory/factory_presets.h"
#include "shared/shared.h"

#include <gmock/gmock.h>

#include <thread>

namespace tavrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EditorStateTest : public testing::Test {
protected:
    void run_frames(int count, const std::vector<window::InputEvent>& events = {}) {
        for (int i = 0; i < count; ++i) {
            editor.frame(surface, {.width = 1460, .height = 960, .events = events});
            editor.report_edits();
        }
    }

    /// The editor picks it in its next frame.
    void choose_preset(const Preset& preset) { demo.emplace("TAVRIN_DEMO", preset.name); }

    UiState saved() const { return UiState::from_json(params.ui_state()); }

    test::Sandbox sandbox;
    // Replacing the value first ends the earlier variable, and the last one goes with the fixture,
    // so no choice reaches another test.
    std::optional<test::ScopedVariable> demo;
    const std::vector<Preset> presets = factory_presets();
    std::vector<ParamId> gestures;
    // Does nothing by default, as calling an empty std::function would throw.
    std::function<void()> inside_gesture = [] {};
    Shared shared;
    // The callback uses the two members above, and the editor below holds on to shared, params and
    // bank, so this order of declaration matters.
    TavrinParams params{shared, [this](ParamId row) {
                            gestures.push_back(row);
                            inside_gesture();
                        }};
    BankLoader bank{shared.banks};
    EditorState editor{shared, params, bank, nullptr};
    gui::Surface surface{1};
};

TEST_F(EditorStateTest, EachChangeIsOneGestureAndTheHostsOwnAreNone) {
    shared.set_plain(param::cutoff, 1234);
    shared.set_plain(param::voices, 3);
    params.set_normalized(param::reso, 0.9);
    run_frames(3);
    EXPECT_THAT(gestures, testing::UnorderedElementsAre(param::cutoff, param::voices));
    EXPECT_EQ(params.plain(param::cutoff), 1234);

    // Back to a value that was sent before, after the host has moved away from it unseen.
    gestures.clear();
    // The host moves voices to its maximum with no frame in between. Comparing the new 3 only with
    // the value last sent, also 3, would miss this edit.
    params.set_normalized(param::voices, 1);
    shared.set_plain(param::voices, 3);
    run_frames(1);
    EXPECT_THAT(gestures, ElementsAre(param::voices));
}

TEST_F(EditorStateTest, AutomationOnTheAudioThreadIsNeverEchoed) {
    // The jthread stops and joins when the test body ends, before the fixture's members that it
    // uses are destroyed.
    const std::jthread audio([this](const std::stop_token& stop) {
        for (int step = 0; !stop.stop_requested(); step = (step + 1) % 100)
            params.set_normalized(param::cutoff, step / 100.0);
    });
    for (int i = 0; i < 20000; ++i) editor.report_edits();
    EXPECT_THAT(gestures, IsEmpty());
}

TEST_F(EditorStateTest, NoPresetTurnsModifiedWhenTheHostHandsItsValuesBack) {
    gui::PresetList list;
    for (std::size_t index = 0; index < presets.size(); ++index) {
        list.select(index);
        choose_preset(presets[index]);
        run_frames(1);
        // Taking the list empties it, so the check below sees only gestures caused by the values
        // handed back.
        for (const ParamId row : std::exchange(gestures, {})) {
            // Going through float can shift a value slightly. That must neither mark the preset as
            // modified nor count as an edit.
            const auto as_the_host_keeps_it = static_cast<float>(params.normalized(row));
            params.set_normalized(row, static_cast<double>(as_the_host_keeps_it));
        }
        editor.report_edits();
        EXPECT_FALSE(list.is_modified(shared.snapshot())) << presets[index].name;
        EXPECT_THAT(gestures, IsEmpty());
    }
}

TEST_F(EditorStateTest, ChoicesAreSavedEveryThirtiethFrameAndOnClosing) {
    choose_preset(presets[1]);
    run_frames(29);
    EXPECT_EQ(params.ui_state(), "");
    run_frames(1);
    EXPECT_EQ(saved().preset, presets[1].name);

    choose_preset(presets[2]);
    run_frames(1);
    // This is far from the next thirtieth frame, so only closing can have saved the choice.
    editor.window_closed();
    EXPECT_EQ(saved().preset, presets[2].name);
}

TEST_F(EditorStateTest, AStateRestoredAfterTheFirstOpeningHoldsOverTheEditorsChoices) {
    sandbox.write("samples/a/a.sfz", "");
    UiState project = test::write_user_files(sandbox);
    project.sample_set = sandbox.write("samples/b/b.sfz", "");
    project.preset = presets[5].name;
    shared.set_plain(param::engine, static_cast<float>(EngineKind::Sampler));
    run_frames(29);
    // Left to itself the editor settles on a.sfz, so b.sfz can come only from the restored state.
    ASSERT_EQ(bank.status().path.filename(), "a.sfz");

    params.restore({.ui_state = project.to_json()});
    // This is the thirtieth frame, so the restored state has to be taken up before the save, or
    // the editor's older choices would overwrite it.
    run_frames(1); // asks for a set, and saves
    EXPECT_EQ(bank.status().path, project.sample_set);
    EXPECT_EQ(saved(), project);

    // Nor does closing overwrite a state that no frame has seen yet.
    project.preset = presets[6].name;
    params.restore({.ui_state = project.to_json()});
    editor.window_closed();
    EXPECT_EQ(saved(), project);
}

TEST_F(EditorStateTest, TheHostMaySaveRunAFrameAndCloseFromInsideAGesture) {
    inside_gesture = [this] {
        // The new value has to be in place before the callback runs. Both parameters are set to 3,
        // so one check fits either.
        EXPECT_EQ(params.save().params[gestures.back()], 3);
        // The nested frame reports edits again while the first is still being reported. Each row
        // must already count as sent by then, or it would be reported twice or recurse without
        // end.
        run_frames(1);
        editor.window_closed();
    };
    shared.set_plain(param::voices, 3);
    shared.set_plain(param::bend_range, 3);
    run_frames(1);
    EXPECT_THAT(gestures, testing::UnorderedElementsAre(param::voices, param::bend_range));
}

} // namespace
} // namespace tavrin
