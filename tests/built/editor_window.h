#pragma once

#include "either_interface.h"
#include "plugin/frame_pacer.h"
#include "support/file_drag.h"
#include "support/measure.h"
#include "support/midi_bytes.h"
#include "support/virtual_screen.h"

namespace tavrin::test {

using Size = host::Editor::Size;

inline constexpr Size DEFAULT_SIZE{1460, 960};
inline constexpr std::uint32_t WHITE_KEY = 0xE4E7EC;

// Places in a window of the default size, in points.
struct Place {
    int x, y;
};
inline constexpr Place NOTHING{3, 3};
inline constexpr Place CUTOFF_KNOB{409, 306};
inline constexpr Place LAST_WHITE_KEY{1430, 910};
inline constexpr Place CORNER_HANDLE{1455, 955};

/// A4 for hours, so that no machine is too slow to hear it.
inline const MidiTrack ENDLESS_NOTE{0,    0x90, 69, 100, 0xFF, 0xFF, 0x7F,
                                    0x80, 69,   0,  0,   0xFF, 0x2F, 0};

/// An editor skips the ticks that come too soon after a frame. This waits until the next will not
/// be one of them, with up to two editors open, input or not.
inline void run_frame(host::Editor& editor) {
    const auto start = FramePacer::Clock::now();
    editor.tick();
    std::this_thread::sleep_for(
        std::max(std::min(3 * (FramePacer::Clock::now() - start), FramePacer::LONGEST_REST),
                 FramePacer::ANIMATION_PERIOD));
}

/// The screen comes first, so that it outlives every editor.
struct WithScreen {
    VirtualScreen screen;
};

/// The editor's real window on a virtual screen, under a real pointer and keyboard.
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

    /// As the file "my song.MID".
    bool drop_song(const MidiTrack& track) {
        sandbox.write("my song.MID", midi_file(96, {track}));
        screen.resize(frame, DEFAULT_SIZE.first, DEFAULT_SIZE.second);
        run_frame(editor);

        FileDrag files(screen, frame, [this] { run_frame(editor); });
        return files.hover() &&
               files.drop("file://" + sandbox.path().native() + "/my%20song.MID\r\n");
    }

    static bool sounds(host::Plugin& instance, double hz) {
        return amplitude_at(instance.render(RATE / 4).left, hz, RATE) > 0.01;
    }

    bool falls_silent() { return plugin->render(2 * RATE).peak(3 * RATE / 2) < 1e-4F; }

    Size window_size() { return screen.size_of(screen.child_of(frame)); }

    host::Editor& editor = plugin->editor();
    WindowId frame = screen.open_frame(3000, 2000);
};

} // namespace tavrin::test
