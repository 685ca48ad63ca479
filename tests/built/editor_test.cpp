// The editor's real window on a virtual screen, under a real pointer and keyboard.

#include "either_interface.h"
#include "host/clap_plugin.h"
#include "plugin/frame_pacer.h"
#include "support/eventually.h"
#include "support/file_drag.h"
#include "support/measure.h"
#include "support/midi_bytes.h"
#include "support/virtual_screen.h"

#include <cmath>

namespace tavrin::test {
namespace {

using host::Gesture;
using Size = host::Editor::Size;

constexpr Size DEFAULT_SIZE{1460, 960};
constexpr std::uint32_t WHITE_KEY = 0xE4E7EC;
constexpr double MIDDLE_C = 261.63;

// Places in a window of the default size, in points.
struct Place {
    int x, y;
};
constexpr Place NOTHING{3, 3};
constexpr Place CUTOFF_KNOB{409, 306};
constexpr Place LAST_WHITE_KEY{1430, 910};
constexpr Place CORNER_HANDLE{1455, 955};

/// An editor skips the ticks that come too soon after a frame. This waits until the next will not
/// be one of them, with up to two editors open.
void run_frame(host::Editor& editor) {
    const auto start = FramePacer::Clock::now();
    editor.tick();
    std::this_thread::sleep_for(
        std::min(3 * (FramePacer::Clock::now() - start), FramePacer::LONGEST_REST));
}

/// The screen comes first, so that it outlives every editor.
struct WithScreen {
    VirtualScreen screen;
};

class EditorWindow : protected WithScreen, public EitherInterface {
protected:
    void SetUp() override {
        plugin->load_values({{param::reverb_on, 0}}); // so that a note soon ends
        ASSERT_TRUE(editor.open(frame));
    }

    void point_at(Place place, int scale = 1) {
        screen.move_pointer(frame, scale * place.x, scale * place.y);
        run_frame(editor);
    }

    void press_at(Place place, int scale = 1) {
        point_at(place, scale);
        screen.set_button(1, true);
        run_frame(editor);
    }

    void release() {
        screen.set_button(1, false);
        run_frame(editor);
    }

    void drag(Place from, Place to, int scale = 1) {
        press_at(from, scale);
        point_at(to, scale);
        release();
    }

    bool shows_white_key(host::Editor& shown, WindowId window, Place place, int scale = 1) {
        return eventually([&] {
            run_frame(shown);
            return screen.colour_at(window, scale * place.x, scale * place.y) == WHITE_KEY;
        });
    }

    static bool sounds(host::Plugin& instance, double hz) {
        return amplitude_at(instance.render(RATE / 4).left, hz, RATE) > 0.01;
    }

    bool falls_silent() { return plugin->render(2 * RATE).peak(3 * RATE / 2) < 1e-4F; }

    Size window_size() { return screen.size_of(screen.child_of(frame)); }

    host::Editor& editor = plugin->editor();
    WindowId frame = screen.open_frame(3000, 2000);
};
THROUGH_EITHER_INTERFACE(EditorWindow);

TEST_P(EditorWindow, APointerDragReachesTheHostAsOneGesture) {
    ASSERT_TRUE(shows_white_key(editor, frame, LAST_WHITE_KEY));
    EXPECT_EQ(editor.size(), DEFAULT_SIZE);
    EXPECT_EQ(window_size(), DEFAULT_SIZE);
    const std::uint32_t cutoff = plugin->id_of(param::cutoff);
    plugin->set_value(cutoff, 0.5);

    drag(CUTOFF_KNOB, {CUTOFF_KNOB.x, CUTOFF_KNOB.y - 30});
    const std::vector<Gesture> gestures = plugin->take_gestures();
    ASSERT_EQ(gestures.size(), 3U);
    EXPECT_EQ(gestures[0].kind, Gesture::Kind::Begin);
    EXPECT_EQ(gestures[2].kind, Gesture::Kind::End);
    for (const Gesture& gesture : gestures) EXPECT_EQ(gesture.id, cutoff);
    EXPECT_GT(gestures[1].normalized, 0.55);
    EXPECT_EQ(gestures[1].normalized, plugin->value(cutoff));
}

TEST_P(EditorWindow, AKeySoundsAndClosingReleasesWhatIsHeld) {
    drag(NOTHING, NOTHING);
    screen.set_key("a", true);
    run_frame(editor);
    EXPECT_TRUE(sounds(*plugin, MIDDLE_C));

    press_at(LAST_WHITE_KEY);
    screen.set_key("a", false);
    run_frame(editor);
    EXPECT_FALSE(falls_silent()) << "the mouse holds no note";

    screen.set_key("a", true);
    run_frame(editor);
    editor.close();
    EXPECT_TRUE(falls_silent());
    EXPECT_FALSE(editor.has_timer());
}

TEST_P(EditorWindow, ADroppedMidiFilePlaysAndIsRememberedOnClosing) {
    // A4 for hours, so that no machine is too slow to hear it.
    const MidiTrack track{0, 0x90, 69, 100, 0xFF, 0xFF, 0x7F, 0x80, 69, 0, 0, 0xFF, 0x2F, 0};
    sandbox.write("my song.MID", midi_file(96, {track}));
    screen.resize(frame, DEFAULT_SIZE.first, DEFAULT_SIZE.second);
    run_frame(editor);

    FileDrag files(screen, frame, [this] { run_frame(editor); });
    ASSERT_TRUE(files.hover());
    ASSERT_TRUE(files.drop("file://" + sandbox.path().native() + "/my%20song.MID\r\n"));
    EXPECT_TRUE(eventually([this] { return sounds(*plugin, 440); }));

    editor.close();
    EXPECT_FALSE(falls_silent());
    EXPECT_NE(plugin->save_state().find("my song.MID"), std::string::npos);
}

TEST_P(EditorWindow, TheHostAndTheCornerHandleResizeItDownToItsMinimum) {
    std::vector<Size> requests;
    editor.on_size_request = [&](Size size) {
        requests.push_back(size);
        return requests.size() > 1;
    };
    drag(CORNER_HANDLE, {CORNER_HANDLE.x + 50, CORNER_HANDLE.y});
    EXPECT_EQ(window_size(), DEFAULT_SIZE) << "the host said no";
    drag(CORNER_HANDLE, {CORNER_HANDLE.x + 40, 100});
    EXPECT_EQ(requests, (std::vector<Size>{{1510, 960}, {1500, 820}}));
    EXPECT_EQ(window_size(), Size(1500, 820));

    EXPECT_EQ(editor.resize({10, 1100}), Size(1240, 1100));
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
        std::this_thread::sleep_for(FramePacer::LONGEST_REST);
        editor.tick();
        EXPECT_TRUE(plugin->load_state(plugin->save_state()));
        editor.close();
        return true;
    };
    drag(CORNER_HANDLE, {1400, 900});
    EXPECT_FALSE(editor.has_timer());
}

TEST_P(EditorWindow, AHostThatDestroysItsWindowFirstLeavesNoNoteHanging) {
    press_at(LAST_WHITE_KEY);
    ASSERT_FALSE(falls_silent());
    screen.destroy(frame);
    run_frame(editor);
    EXPECT_TRUE(falls_silent());
}

using EditorWithoutDisplay = EitherInterface;
THROUGH_EITHER_INTERFACE(EditorWithoutDisplay);

TEST_P(EditorWithoutDisplay, FailsToOpenAndTheSoundGoesOn) {
    const ScopedVariable no_display("DISPLAY", std::nullopt);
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
    EXPECT_TRUE(eventually([&] { return last_key() == WHITE_KEY; }));
}

} // namespace
} // namespace tavrin::test
