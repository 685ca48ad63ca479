/*
 * Watches the calls made while audio is processed and fails if one could block, allocate, free or
 * touch a file. The watch names the first such call, or gives an empty string if there was none.
 * Most tests run through both plug-in interfaces; the last uses the plug-in class directly, since
 * it needs the data shared with an editor. Messages and buffers are prepared before the watch
 * begins, so what it finds comes from the plug-in.
 */
#include "built/either_interface.h"
#include "built/random_performance.h"
#include "built/user_files.h"
#include "dsp/banks/sample_bank.h"
#include "dsp/tuning/scala.h"
#include "dsp/wavetable/import.h"
#include "plugin/audio_block.h"
#include "plugin/tavrin_plugin.h"
#include "realtime/watch.h"

#include <thread>

namespace tavrin::test {
namespace {

using namespace host;
using namespace std::chrono_literals;

// Static, so they need no allocation and start as zeros.
std::array<float, RandomPerformance::MAX_FRAMES> left;
std::array<float, RandomPerformance::MAX_FRAMES> right;

class AudioThread : public EitherInterface {
protected:
    std::string_view offence_in(const RandomPerformance::Block& block) {
        return first_forbidden_call([&] {
            plugin->process({left.data(), block.frames}, {right.data(), block.frames},
                            block.messages);
        });
    }
};
THROUGH_EITHER_INTERFACE(AudioThread);

TEST_P(AudioThread, IsWatchedByACheckThatCanFail) {
    // Allocated out here, so that the free inside the watched call is the first offence.
    auto block = std::make_unique<int>();
    std::mutex mutex;
    EXPECT_EQ(first_forbidden_call([&] { block.reset(); }), "free");
    EXPECT_EQ(first_forbidden_call([&] { const std::scoped_lock lock(mutex); }),
              "pthread_mutex_lock");
    EXPECT_EQ(first_forbidden_call([] { std::this_thread::sleep_for(1us); }), "nanosleep");
    EXPECT_EQ(first_forbidden_call([&] { path_exists(sandbox.path()); }), "stat");

    // Inside the loaded file, too: an activation at a new rate builds an engine under a lock.
    EXPECT_EQ(first_forbidden_call([&] { plugin->activate(2 * RATE, MAX_FRAMES); }),
              "pthread_mutex_lock");
}

TEST_P(AudioThread, NeverAllocatesFreesWaitsOrTouchesAFile) {
    plugin->load_values({{param::engine, 2}}, write_user_files(sandbox).to_json());
    do { // until the sample set has loaded
        // Each pass strikes the note again and looks at the last frame of the block, which stays 0
        // until the set can sound.
        ASSERT_EQ(offence_in({256, {{0, NoteOn{60}}}}), "");
    } while (left[255] == 0);

    RandomPerformance performance(*plugin, 5);
    for (int round = 0; round < 30; ++round) {
        // Goes through the three engines in turn, ten patches each.
        ASSERT_EQ(offence_in(performance.new_patch(static_cast<EngineKind>(round % 3))), "");
        for (int block = 0; block < 40; ++block)
            ASSERT_EQ(offence_in(performance.next_block()), "");

        // The heaviest block: with the pedal down each of the 128 keys is struck twice in frame 0,
        // far more notes than there are voices. The note-offs in frame 1 are held back by the
        // pedal, and lifting it in frame 2 releases them all together.
        RandomPerformance::Block every_key{MAX_FRAMES, {{0, Midi::pedal(true)}}};
        for (int strike = 0; strike < 256; ++strike)
            every_key.messages.push_back({0, NoteOn{strike % 128}});
        for (int key = 0; key < 128; ++key) every_key.messages.push_back({1, NoteOff{key}});
        every_key.messages.push_back({2, Midi::pedal(false)});
        ASSERT_EQ(offence_in(every_key), "");
        ASSERT_EQ(first_forbidden_call([&] { plugin->reset(); }), "");
        // As some hosts do on their audio thread when an export starts. At the same rate, it is
        // the host's reset.
        ASSERT_EQ(first_forbidden_call([&] { plugin->activate(RATE, MAX_FRAMES); }), "");
    }
}

TEST_P(AudioThread, DoesNotWaitForARestore) {
    // Its destructor asks the loop to stop and joins it, so blocks keep running through all 50
    // restores and end with the test.
    const std::jthread audio_thread([&](const std::stop_token& stop) {
        while (!stop.stop_requested())
            ASSERT_EQ(offence_in({64, {{0, NoteOn{60}}, {9, NoteOff{60}}}}), "");
    });
    // On the thread that made the instance, which is the main thread to it.
    for (int count = 0; count < 50; ++count) plugin->load_values({});
}

TEST(AudioThreadWithAnEditor, DoesNotFreeWhatIsReplacedWhileItPlays) {
    const Sandbox sandbox;
    const UiState files = write_user_files(sandbox);
    TavrinPlugin plugin([](ParamId) {});
    ASSERT_TRUE(plugin.initialize(48000));
    Shared& shared = plugin.shared();
    for (const ParamId row : {param::osc1_wave, param::osc1_table, param::tuning})
        shared.set_norm(row, 1); // an imported table, in a Scala tuning

    const auto play = [&] {
        const AudioBlock block(plugin, std::array{left.data(), right.data()}, 256);
    };
    // From the second round on, each send replaces something that the block before was playing.
    for (int round = 0; round < 6; ++round) {
        LoadProgress progress;
        // Loading happens outside the watch. The test keeps no pointer to what it hands over, so
        // nothing here would put off the freeing of a replaced object.
        shared.banks.send(
            std::make_shared<SampleBank>(SampleBank::load(*files.sample_set, progress).value()));
        shared.set_scala(std::make_shared<Scale>(load_scl(*files.scala).value()));
        shared.set_custom_wavetable(0, load_wav(*files.wavetables[0]).value());
        shared.set_norm(param::engine, static_cast<float>(round % 2));
        shared.events.send(Event::note_on(60, 1));
        ASSERT_EQ(first_forbidden_call(play), "");
        // Without a sounding voice the check above would prove little, as the replaced data might
        // not have been in use.
        ASSERT_GT(shared.active_voices.load(), 0U);
    }
}

} // namespace
} // namespace tavrin::test
