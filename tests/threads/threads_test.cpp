#include "built/editor_window.h"
#include "built/user_files.h"
#include "host/library.h"
#include "shared/relaxed.h"

#include <dlfcn.h>

#include <thread>

namespace tavrin::test {
namespace {

constexpr unsigned WHEEL_UP = 4;

/// A note every 10 ms, for minutes.
MidiTrack trill() {
    MidiTrack track;
    for (int i = 0; i < 20000; ++i) track.insert(track.end(), {1, 0x90, 90, 100, 1, 0x80, 90, 0});
    return track;
}

/// Plays notes and automation on a thread of its own for as long as it lives.
class AudioThread {
public:
    explicit AudioThread(host::Plugin& plugin)
        : thread_([this, &plugin](const std::stop_token& stop) {
              for (int block = 0; !stop.stop_requested(); ++block) play(plugin, block);
          }) {}

    /// Waits for a block with sound in it.
    bool is_heard() {
        heard_.store(false);
        return eventually([this] { return heard_.load(); });
    }

private:
    void play(host::Plugin& plugin, int block) {
        const host::ParamChange sweep{plugin.id_of(param::reso), block % 100 / 100.0};
        const host::Stereo sound =
            plugin.render(256, {{0, sweep},
                                {1, host::NoteOn{48 + block % 24}},
                                {99, host::NoteOff{48 + (block + 20) % 24}}});
        EXPECT_LE(sound.peak(), 1);
        if (sound.peak() > 0.001F) heard_.store(true);
    }

    /// Any stronger order would hide the plug-in's races from the sanitizer.
    Relaxed<bool> heard_;
    std::jthread thread_;
};

class Threads : public EditorWindow {
protected:
    void restore(EngineKind engine, const UiState& files) {
        plugin->load_values({{param::engine, engine},
                             {param::tuning, TuningSystem::ScalaFile},
                             {param::osc1_wave, Waveform::Wavetable},
                             {param::osc1_table, TableChoice::Custom}},
                            files.to_json());
    }

    static bool library_is_loaded() {
        void* const handle = ::dlopen(host::binary_of(GetParam()).c_str(), RTLD_LAZY | RTLD_NOLOAD);
        if (handle) ::dlclose(handle);
        return handle != nullptr;
    }
};
THROUGH_EITHER_INTERFACE(Threads);

TEST_P(Threads, TheSoundGoesOnThroughRestoresLoadsSwapsASongAndEdits) {
    const Sandbox elsewhere;
    const std::array projects{write_user_files(sandbox), write_user_files(elsewhere)};
    AudioThread audio(*plugin);
    ASSERT_TRUE(drop_song(trill()));
    point_at(CUTOFF_KNOB);

    for (int round = 0; round < 12; ++round) {
        // A restore replaces the engine. The next frame then swaps the scale under the new one.
        restore(static_cast<EngineKind>(round % 3), projects[round % 2]);
        screen.click(WHEEL_UP);
        run_frame(editor);
        ASSERT_TRUE(audio.is_heard()) << round;
        EXPECT_NE(plugin->save_state().find(projects[round % 2].scala->native()),
                  std::string::npos);
    }
}

TEST_P(Threads, TheHostMayUnloadInTheMiddleOfALoadAndOfASong) {
    ASSERT_TRUE(drop_song(ENDLESS_NOTE));
    ASSERT_TRUE(eventually([this] { return sounds(*plugin, 440); }));
    restore(EngineKind::Sampler, {.sample_set = write_slow_set(sandbox)});
    run_frame(editor);

    ASSERT_TRUE(library_is_loaded());
    editor.close();
    plugin.reset();
    EXPECT_FALSE(library_is_loaded());

    // A thread that had been left behind would now run into unmapped code.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

} // namespace
} // namespace tavrin::test
