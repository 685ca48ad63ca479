/*
 * Drives the editor through a virtual screen: the tests move the pointer, press keys, drop a file
 * and resize, hide or destroy windows, then read pixels, host gestures or rendered audio. The
 * editor acts on input when a frame runs, so a test runs frames by hand between its steps,
 * directly or through helpers such as drag(). The window tests go through both plug-in interfaces,
 * except the last, which needs CLAP's own hide and show calls.
 */
#include "editor_window.h"
#include "host/clap_plugin.h"
#include "support/eventually.h"

#include <algorithm>
#include <cmath>

namespace tavrin::test {
namespace {

using host::Gesture;

constexpr double MIDDLE_C = 261.63;
/// What the server fills a window with where it has lost the picture. The editor never draws it.
constexpr std::uint32_t UNDRAWN = 0xFF00FF;

THROUGH_EITHER_INTERFACE(EditorWindow);

TEST_P(EditorWindow, APointerDragReachesTheHostAsOneGesture) {
    ASSERT_TRUE(shows_white_key(editor, frame, LAST_WHITE_KEY));
    EXPECT_EQ(editor.size(), DEFAULT_SIZE);
    EXPECT_EQ(window_size(), DEFAULT_SIZE);
    const std::uint32_t cutoff = plugin->id_of(param::cutoff);
    // A start in the middle leaves the knob room to rise.
    plugin->set_value(cutoff, 0.5);

    drag(CUTOFF_KNOB, {CUTOFF_KNOB.x, CUTOFF_KNOB.y - 30});
    const std::vector<Gesture> gestures = plugin->take_gestures();
    ASSERT_EQ(gestures.size(), 3U);
    EXPECT_EQ(gestures[0].kind, Gesture::Kind::Begin);
    EXPECT_EQ(gestures[2].kind, Gesture::Kind::End);
    for (const Gesture& gesture : gestures) EXPECT_EQ(gesture.id, cutoff);
    // Thirty points upwards must add more than 0.05 to the 0.5 set above, and the value told to
    // the host must be the one that the plug-in then holds.
    EXPECT_GT(gestures[1].normalized, 0.55);
    EXPECT_EQ(gestures[1].normalized, plugin->value(cutoff));
}

TEST_P(EditorWindow, AKeySoundsAndClosingReleasesWhatIsHeld) {
    // A click on an empty spot comes before the typing. With two editors open, the one clicked is
    // the one that sounds.
    drag(NOTHING, NOTHING);
    screen.set_key("a", true);
    run_frame(editor);
    EXPECT_TRUE(sounds(*plugin, MIDDLE_C));

    // Two notes are now held, one by the mouse and one by the keyboard, and letting go of the key
    // may end only its own.
    press_at(LAST_WHITE_KEY);
    screen.set_key("a", false);
    run_frame(editor);
    EXPECT_FALSE(falls_silent()) << "the mouse holds no note";

    screen.set_key("a", true);
    run_frame(editor);
    // The mouse button and the key are both still down here, so closing has to end both notes.
    editor.close();
    EXPECT_TRUE(falls_silent());
    EXPECT_FALSE(editor.has_timer());
}

TEST_P(EditorWindow, AKeyTappedBetweenTwoFramesSoundsUntilTheNext) {
    drag(NOTHING, NOTHING);
    // The key is down and up again before a frame runs, so looking only at its present state would
    // miss it. The first frame starts the note and the second ends it.
    screen.type("a");
    run_frame(editor);
    EXPECT_TRUE(sounds(*plugin, MIDDLE_C));
    run_frame(editor);
    EXPECT_TRUE(falls_silent());
}

TEST_P(EditorWindow, ADroppedMidiFilePlaysAndIsRememberedOnClosing) {
    ASSERT_TRUE(drop_song(ENDLESS_NOTE));
    // 440 Hz is note 69, the one that ENDLESS_NOTE holds.
    EXPECT_TRUE(eventually([this] { return sounds(*plugin, 440); }));

    editor.close();
    // Unlike a note held by mouse or key, the file plays on without a window.
    EXPECT_FALSE(falls_silent());
    EXPECT_NE(plugin->save_state().find("my song.MID"), std::string::npos);
}

TEST_P(EditorWindow, TheHostAndTheCornerHandleResizeItDownToItsMinimum) {
    std::vector<Size> requests;
    // The request is stored before the answer is worked out, so the first is refused and the
    // second accepted.
    editor.on_size_request = [&](Size size) {
        requests.push_back(size);
        return requests.size() > 1;
    };
    drag(CORNER_HANDLE, {CORNER_HANDLE.x + 50, CORNER_HANDLE.y});
    EXPECT_EQ(window_size(), DEFAULT_SIZE) << "the host said no";
    // The pointer goes 40 to the right and 855 up. The width becomes 1460 + 40 = 1500, while 960 -
    // 855 = 105 is raised to the least height, 820.
    drag(CORNER_HANDLE, {CORNER_HANDLE.x + 40, 100});
    EXPECT_EQ(requests, (std::vector<Size>{{1510, 960}, {1500, 820}}));
    EXPECT_EQ(window_size(), Size(1500, 820));

    EXPECT_EQ(editor.resize({10, 1100}), Size(1240, 1100));
    // The key keeps its distance from the lower right corner: 1460 - 1240 = 220 to the left and
    // 1100 - 960 = 140 down.
    EXPECT_TRUE(shows_white_key(editor, frame, {LAST_WHITE_KEY.x - 220, LAST_WHITE_KEY.y + 140}));
    editor.close();
    ASSERT_TRUE(editor.open(frame));
    EXPECT_EQ(editor.size(), Size(1240, 1100));
}

TEST_P(EditorWindow, AScaleMultipliesTheSizeThePictureAndThePointer) {
    run_frame(editor);
    Size requested;
    editor.on_size_request = [&](Size size) { return requested = size, true; };
    for (const double nonsense : {0.0, -1.0, 1e9, std::nan("")})
        EXPECT_FALSE(editor.set_scale(nonsense));

    ASSERT_TRUE(editor.set_scale(2));
    EXPECT_EQ(requested, Size(2920, 1920));
    EXPECT_EQ(window_size(), requested);
    EXPECT_TRUE(shows_white_key(editor, frame, LAST_WHITE_KEY, 2));
    drag(CUTOFF_KNOB, {CUTOFF_KNOB.x, CUTOFF_KNOB.y + 30}, 2);
    EXPECT_EQ(plugin->take_gestures().at(0).id, plugin->id_of(param::cutoff));

    ASSERT_TRUE(editor.set_scale(1.5));
    // The least size grows with the scale: 1240 * 1.5 = 1860 and 820 * 1.5 = 1230.
    EXPECT_EQ(editor.resize({0, 0}), Size(1860, 1230));
}

TEST_P(EditorWindow, TwoEditorsKeepToThemselvesAndCloseInEitherOrder) {
    const WindowId other_frame = screen.open_frame(3000, 2000);
    auto other = start();
    ASSERT_TRUE(other->editor().open(other_frame));
    run_frame(editor);
    EXPECT_TRUE(shows_white_key(other->editor(), other_frame, LAST_WHITE_KEY));

    drag(NOTHING, NOTHING); // lands in the other, which is on top
    run_frame(other->editor());
    screen.set_key("a", true);
    run_frame(editor);
    run_frame(other->editor());
    EXPECT_TRUE(sounds(*other, MIDDLE_C));
    EXPECT_FALSE(sounds(*plugin, MIDDLE_C));

    // The older editor closes first while the newer still runs. Then it opens again and the newer
    // one goes first.
    editor.close();
    run_frame(other->editor());
    ASSERT_TRUE(editor.open(frame));
    run_frame(editor);
    other.reset();
    screen.raise(frame);
    EXPECT_TRUE(shows_white_key(editor, frame, LAST_WHITE_KEY));
}

TEST_P(EditorWindow, TheHostMayRunAFrameSaveAndCloseFromInsideASizeRequest) {
    editor.on_size_request = [this](Size) {
        // Without this rest the tick below could be skipped as too soon, and no frame would run
        // inside the request.
        std::this_thread::sleep_for(FramePacer::LONGEST_REST);
        editor.tick();
        EXPECT_TRUE(plugin->load_state(plugin->save_state()));
        editor.close();
        return true;
    };
    // The later steps of the drag still tick the editor after the callback has closed it.
    drag(CORNER_HANDLE, {1400, 900});
    EXPECT_FALSE(editor.has_timer());
}

// Ardour hides its window when the user closes it, and says nothing to the plug-in.
TEST_P(EditorWindow, BuildsNoFrameWhileItsFrameIsHiddenAndAllOfTheFirstAfter) {
    ASSERT_TRUE(shows_white_key(editor, frame, LAST_WHITE_KEY));
    const WindowId window = screen.child_of(frame);
    screen.set_background(window, UNDRAWN);
    screen.set_mapped(frame, false);
    {
        const ScopedVariable demo("TAVRIN_DEMO", "Trance Supersaw"); // which a frame would load
        for (int tick = 0; tick < 5; ++tick) run_frame(editor);
    }
    EXPECT_TRUE(plugin->take_gestures().empty()) << "a frame was built";

    screen.set_mapped(frame, true);
    run_frame(editor);
    // A single pixel left in the background colour would mean that only part of the picture was
    // drawn.
    EXPECT_EQ(std::ranges::count(screen.picture_of(window), UNDRAWN), 0);
}

TEST_P(EditorWindow, AHostThatHidesOrDestroysItsWindowLeavesNoNoteHanging) {
    const auto falls_silent_when = [&](const std::function<void()>& host_does) {
        press_at(LAST_WHITE_KEY);
        EXPECT_FALSE(falls_silent());
        host_does();
        run_frame(editor);
        // No editor frame runs after this release, so the silence must come from what the host
        // did.
        screen.set_button(1, false);
        return falls_silent();
    };
    EXPECT_TRUE(falls_silent_when([&] { screen.set_mapped(frame, false); }));
    screen.set_mapped(frame, true);
    EXPECT_TRUE(falls_silent_when([&] { screen.destroy(frame); }));
}

using EditorWithoutDisplay = EitherInterface;
THROUGH_EITHER_INTERFACE(EditorWithoutDisplay);

TEST_P(EditorWithoutDisplay, FailsToOpenAndTheSoundGoesOn) {
    const ScopedVariable no_display("DISPLAY", std::nullopt);
    // The note starts before the failed open, so the sound measured later shows that it was not
    // cut off.
    plugin->render(256, {{0, host::NoteOn{60}}});
    EXPECT_FALSE(plugin->editor().open(1));
    EXPECT_FALSE(plugin->editor().has_timer());
    EXPECT_GT(plugin->render(RATE).peak(RATE / 2), 0.01F);
}

TEST(ClapEditorWindow, HidingCountsAsClosingUntilItIsShownAgain) {
    VirtualScreen screen;
    const Sandbox sandbox;
    const WindowId frame = screen.open_frame(DEFAULT_SIZE.first, DEFAULT_SIZE.second);
    host::ClapPlugin plugin(TAVRIN_CLAP_PATH);
    const auto& gui = plugin.extension<clap_plugin_gui>(CLAP_EXT_GUI);
    const auto last_key = [&] {
        run_frame(plugin.editor());
        return screen.colour_at(frame, LAST_WHITE_KEY.x, LAST_WHITE_KEY.y);
    };
    ASSERT_TRUE(plugin.editor().open(frame));
    screen.move_pointer(frame, LAST_WHITE_KEY.x, LAST_WHITE_KEY.y);
    screen.set_button(1, true); // its release will never come
    EXPECT_NE(last_key(), WHITE_KEY);

    ASSERT_TRUE(gui.hide(plugin.record()));
    EXPECT_EQ(last_key(), 0U);
    ASSERT_TRUE(gui.show(plugin.record()));
    // The button is still down, so a white key means that hiding dropped the press and showing did
    // not bring it back.
    EXPECT_TRUE(eventually([&] { return last_key() == WHITE_KEY; }));
}

} // namespace
} // namespace tavrin::test
