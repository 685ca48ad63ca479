/*
 * Drives the editor's preset controls with clicks, typing, drags and timed frames, then judges the
 * result by the text on screen, the parameter values in `shared` and the preset name in the saved
 * state. Each test opens the editor itself, and what the editor is to find on disk is written to
 * the sandbox before `open()`. Where an area is given, such as the header, only text inside it
 * counts.
 */
#include "gui/editor_rig.h"
#include "presets/factory/factory_presets.h"
#include "presets/user_presets.h"

namespace tavrin::test {
namespace {

using namespace gui;
using window::Key;

class Presets : public EditorRig {
protected:
    void open_browser() { click("…", layout.header); }

    void save_as(std::string_view name) {
        click("Save", layout.header);
        type(name); // over the proposal, which is selected
        tap(Key::Enter);
    }

    bool marked_modified() { return shows("*", layout.header); }
};

TEST_F(Presets, HeaderStepsRoundTheListAndMarksChanges) {
    open();
    click("◀");
    EXPECT_EQ(shared.snapshot(), factory_presets().back().values);
    EXPECT_FALSE(marked_modified());
    click("▶", layout.header);
    EXPECT_EQ(saved().preset, "Init");

    click("Random");
    EXPECT_TRUE(marked_modified());
    click("Init", layout.header);
    EXPECT_EQ(shared.snapshot(), ParamValues::defaults());
    EXPECT_FALSE(marked_modified());
}

TEST_F(Presets, AFileWithValuesBeyondTheirRowsLoadsLimitedAndUnmarked) {
    sandbox.write("presets/wild.json", R"({"name":"Wild","params":{"cutoff":1e6,"voices":3.6}})");
    open();
    // User presets follow the factory ones, so one step back from the start wraps to the file just
    // written.
    click("◀");
    // 1e6 is cut to the top of its range and 3.6 goes to the nearest whole number. The mark must
    // stay off, though the values now differ from those in the file.
    EXPECT_EQ(value(param::cutoff), 20000);
    EXPECT_EQ(value(param::voices), 4);
    EXPECT_FALSE(marked_modified());
}

TEST_F(Presets, BrowserFiltersBySearchAndCategoryAndLoads) {
    open();
    open_browser();
    click("Search presets…");
    type("SYNC S");
    EXPECT_TRUE(shows("Sync Scream"));
    EXPECT_FALSE(shows("Hoover Lead"));

    click("Pluck");
    EXPECT_FALSE(shows("Sync Scream"));
    click("Pluck");
    click("Sync Scream");
    EXPECT_EQ(saved().preset, "Sync Scream");

    // A single click loads and leaves the browser open, while a double click loads and closes it.
    double_click(where("Sync Sweep Lead"));
    EXPECT_EQ(saved().preset, "Sync Sweep Lead");
    EXPECT_FALSE(shows("Presets"));
}

TEST_F(Presets, BrowserScrollsShieldsThePanelsAndClosesOnEscape) {
    // No click opens the browser here: with the variable set before `open()` it has to come up by
    // itself.
    const ScopedVariable at_start("TAVRIN_OPEN_BROWSER", "");
    open();
    const Point over_a_knob = knob("Cutoff", layout.filter);
    for (int turn = 0; turn < 40 && !shows("Noise Riser"); ++turn) scroll(over_a_knob, -5);
    EXPECT_TRUE(shows("Noise Riser"));
    EXPECT_FALSE(shows("Hoover Lead"));
    // All the scrolling was done over the cutoff knob, which would have moved from 2400 had the
    // browser let it through.
    EXPECT_EQ(value(param::cutoff), 2400);
    tap(Key::Escape);
    EXPECT_FALSE(shows("Presets"));
}

TEST_F(Presets, BrowserIsMovedByItsTitleAndResizedByItsCorner) {
    open();
    open_browser();
    const Point title = where("Presets");
    const Point corner = Point{1255, 854} - Point{12, 12};
    const Rect right_half{730, 160, 1460, 960};
    double_click(corner);
    EXPECT_TRUE(shows("Wavetable", right_half));

    drag(corner, {-2000, -2000}); // as far as it goes
    EXPECT_EQ(where("Presets"), title);
    // The word also stands outside the right half, so only a search limited to that area can tell
    // the two sizes apart.
    EXPECT_FALSE(shows("Wavetable", right_half));
    EXPECT_TRUE(shows("Wavetable"));

    drag(title, {700, 100});
    EXPECT_EQ(where("Presets"), (title + Point{700, 100}));
    EXPECT_EQ(shared.snapshot(), ParamValues::defaults());
}

TEST_F(Presets, OneWhoseSampleSetIsMissingSaysSoAndLoadsAllTheSame) {
    open();
    open_browser();
    click("Search presets…");
    type("violin pizz");
    EXPECT_TRUE(shows("NEEDS PACK"));
    click("Violin Pizzicato");
    EXPECT_TRUE(shows("Sample set “Violin Pizzicato” is not installed."));
    EXPECT_EQ(shared.choice<EngineKind>(param::engine), EngineKind::Sampler);
}

TEST_F(Presets, SavingTrimsTheNameShowsItAsItIsAndReplacesItsNamesake) {
    open();
    shared.set_plain(param::reso, 0.5F);
    // Blanks to trim, a `%s` that a format string would swallow, a `##` that Dear ImGui hides in
    // labels, and letters beyond ASCII.
    save_as("  50%s ##x Ωж ");
    EXPECT_TRUE(shows("50%s ##x Ωж · User", layout.header));
    EXPECT_TRUE(shows("Saved “50%s ##x Ωж” to " + (sandbox.path() / "presets").native()));

    shared.set_plain(param::reso, 0.75F);
    click("Save", layout.header); // proposes the same name
    // The window's own button is reached by its distance from Cancel, since the word Save also
    // stands in the header.
    click(where("Cancel") - Point{56, 0});
    ASSERT_EQ(load_user_presets().size(), 1);
    EXPECT_EQ(load_user_presets()[0].name, "50%s ##x Ωж");
    EXPECT_EQ(load_user_presets()[0].values[param::reso], 0.75F);
    click("◀");
    EXPECT_EQ(saved().preset, factory_presets().back().name);
}

// The pointer stays on the header's Save while the user names the preset, long enough for the
// button's tooltip to be showing when the message that the preset was saved appears beneath it.
TEST_F(Presets, NoTooltipCoversTheMessageThatAPresetWasSaved) {
    constexpr std::string_view HINT = "Save current sound as a user preset";
    constexpr std::string_view SAVED = "Saved “Mine”";
    open();
    click("Save", layout.header);
    frame({}, 1); // reading the proposal
    // Without a tooltip up at this point the checks below would prove nothing.
    ASSERT_TRUE(seen().find(HINT));
    type("Mine");
    tap(Key::Enter);
    EXPECT_FALSE(seen().find(SAVED) && seen().find(HINT));
    for (const double seconds : {1.0 / 60, 1.0}) {
        frame({}, seconds);
        ASSERT_TRUE(seen().find(SAVED)) << seconds;
        EXPECT_FALSE(seen().find(HINT)) << seconds;
    }

    frame({}, 2); // the message has gone
    EXPECT_FALSE(shows(SAVED));
    frame({}, 1);
    EXPECT_TRUE(seen().find(HINT)) << "the pointer still rests on Save";
}

TEST_F(Presets, TheUndoKeyDoesNotApplyAnEarlierNamesEditsToTheNext) {
    open();
    click("Save");
    type("A name much longer than the one that is proposed");
    click("Cancel");
    click("Save");
    // Undo steps kept from the cancelled name would change the proposal here, and another name
    // would be saved.
    frame({window::Modifiers{.command = true}});
    tap(Key{'z'});
    tap(Key::Enter);
    EXPECT_EQ(saved().preset, "Init Copy");
}

TEST_F(Presets, SaveWindowRefusesABlankNameAndReportsAFailure) {
    // A plain file of that name keeps the folder from being made, so the save below has to fail.
    sandbox.write("presets", "a file where the folder should be");
    open();
    click("Save");
    EXPECT_TRUE(shows("Init Copy"));
    type("   ");
    tap(Key::Enter);
    ASSERT_TRUE(shows("Preset name"));

    type("Mine");
    tap(Key::Enter);
    EXPECT_TRUE(shows("Save failed: "));
    EXPECT_FALSE(shows("Preset name"));
    EXPECT_EQ(saved().preset, "Init");
}

} // namespace
} // namespace tavrin::test
