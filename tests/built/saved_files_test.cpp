// The files that a saved project names, with the editor never opened.

#include "either_interface.h"
#include "host/library.h"
#include "support/audio_files.h"
#include "support/eventually.h"
#include "support/measure.h"
#include "user_files.h"

#include <dlfcn.h>

namespace tavrin::test {
namespace {

using namespace param;
using host::NoteOn;

// The tests share one pattern: write sets into the sandbox, hand their paths over in a UiState,
// then listen for the frequency that only the expected file can produce.
class SavedFiles : public EitherInterface {
protected:
    /// An instrument that plays a sine of this frequency for note 60.
    Path make_set(const std::string& name, double hz) {
        // The second argument is a period in frames, so 400 Hz asks for RATE / 400.
        sandbox.write("samples/" + name + "/sine.flac", flac_file(sine_wave(RATE, RATE / hz)));
        return sandbox.write("samples/" + name + "/set.sfz",
                             "<region> sample=sine.flac pitch_keycenter=60");
    }

    void restore(EngineKind kind, const UiState& state) {
        plugin->load_values({{engine, kind}, {reverb_on, 0}}, state.to_json());
    }

    /// A note at the first frame of a new activation.
    std::vector<float> first_note(int key) {
        plugin->activate(RATE, MAX_FRAMES);
        return plugin->render(RATE / 4, {{0, NoteOn{key}}}).left;
    }

    // A set may still be loading when restore returns, so the note is tried again, each time in a
    // new activation.
    bool comes_to_play(int key, double hz) {
        return eventually([&] { return amplitude_at(first_note(key), hz, RATE) > 0.01; });
    }

    void start_long_load() {
        restore(EngineKind::Sampler, {.sample_set = write_slow_set(sandbox)});
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};
THROUGH_EITHER_INTERFACE(SavedFiles);

TEST_P(SavedFiles, TheInstrumentTheScaleAndTheWavetableAllSound) {
    make_set("first", 700);
    const UiState saved{
        .sample_set = make_set("second", 400),
        .scala = sandbox.write("fifths.scl", "A fifth for each key\n1\n3/2\n"),
        .wavetables = {sandbox.write("third.wav", wav_file(sine_wave(2048, 2048.0 / 3)))}};
    // restore names only the engine and the reverb, so the test relies on these four values
    // outlasting it.
    plugin->load_values({{tuning, TuningSystem::ScalaFile},
                         {osc1_wave, Waveform::Wavetable},
                         {osc1_table, TableChoice::Custom},
                         {osc2_level, 0}});
    restore(EngineKind::Sampler, saved);

    const std::string project = plugin->save_state();
    // The new instance knows nothing but the project text, so the files must be found through it.
    plugin = host::Plugin::load(GetParam());
    ASSERT_TRUE(plugin->load_state(project));
    // The scale repeats at 3/2 after a single step, so key 61 sounds 400 * 1.5 = 600 Hz.
    EXPECT_TRUE(comes_to_play(61, 400 * 1.5));

    plugin->set_value(plugin->id_of(engine), 0);
    const std::vector<float> synth = first_note(61);
    const double fundamental = note_frequency(60) * 1.5;
    // The wavetable holds three cycles in its 2048 frames, so the third harmonic sounds and the
    // fundamental stays empty.
    EXPECT_GT(amplitude_at(synth, 3 * fundamental, RATE), 0.01);
    EXPECT_LT(amplitude_at(synth, fundamental, RATE), 0.001);
}

TEST_P(SavedFiles, TheFirstSetStandsInForOneThatIsGone) {
    make_set("first", 700);
    restore(EngineKind::Sampler, {.sample_set = sandbox.path() / "gone.sfz"});
    EXPECT_TRUE(comes_to_play(60, 700));
}

TEST_P(SavedFiles, ALoadedBankPlaysTheVeryFirstNoteOfTheNextActivation) {
    restore(EngineKind::Sampler, {.sample_set = make_set("set", 700)});
    ASSERT_TRUE(comes_to_play(60, 700));
    // With the files gone and no second try, the note has to come from the bank already loaded.
    remove_all(sandbox.path() / "samples");
    EXPECT_GT(amplitude_at(first_note(60), 700, RATE), 0.01);
}

TEST_P(SavedFiles, TheHostMayLeaveInAnyWayWhileASetLoads) {
    const auto survive = [] {
        // The wait gives a loader thread that outlived its plugin time to crash; _Exit then skips
        // every exit handler.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::_Exit(0);
    };
    const auto unload_without_destroying = [&] {
        const Path file = host::binary_of(GetParam());
        void* const handle = dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD);
        // RTLD_NOLOAD finds the library only while it is loaded, and adds a reference. The
        // condition gives that one back and the body drops one more, until dlopen returns null.
        do dlclose(handle);
        while (dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD) && dlclose(handle) == 0);
    };
    const std::function<void()> ways[] = {
        [&] { plugin.reset(), survive(); },
        [&] { unload_without_destroying(), survive(); },
        [] { std::exit(0); },
    };
    for (const auto& leave : ways) {
        // Each way runs in a child process, but its files stay on disk and would make the next
        // create_symlink fail.
        EXPECT_EXIT((start_long_load(), leave()), testing::ExitedWithCode(0), "");
        remove_all(sandbox.path() / "slow");
    }
}

} // namespace
} // namespace tavrin::test
