/*
 * Drives a whole plug-in instance without a host. Values live in two places: those the editor and
 * engine share, and those the host knows, and the first tests pin down which one wins when both
 * move. The others send blocks through AudioBlock, which needs the engine to itself: a block that
 * finds it taken stays silent and leaves its events to a later one.
 */
#include "plugin/tavrin_plugin.h"

#include "plugin/audio_block.h"
#include "plugin/host_params.h"
#include "support/sandbox.h"
#include "support/text_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <thread>

namespace tavrin {
namespace {

class Instance : public testing::Test {
protected:
    bool load(std::string_view text) { return plugin.load_state(test::text_reader(text)); }

    /// Renders a block with the events at its start, and returns the left channel's peak.
    float render(std::size_t frames, const std::vector<Event>& events = {}) {
        // The 9 is far above a real peak, so a block that left the buffers unwritten could not
        // pass for silence.
        std::vector<float> left(frames, 9);
        std::vector<float> right(frames, 9);
        {
            // The inner scope ends the block before the buffers are read.
            AudioBlock block(plugin, std::array{left.data(), right.data()}, frames);
            for (const Event& event : events) block.play(0, event);
        }
        return std::ranges::max(left);
    }

    /// As `render`, while another thread has the engine as a restore does.
    float render_while_taken(const std::vector<Event>& events) {
        // The holder outlives the joined thread, so the other block finds the engine taken from
        // its start to its end.
        const AudioBlock holder(plugin, {}, 0);
        float peak = 0;
        std::thread([&] { peak = render(256, events); }).join();
        return peak;
    }

    test::Sandbox sandbox;
    std::vector<ParamId> gestures;
    // Members are built in this order and destroyed in reverse: `gestures` has to exist before the
    // callback can append to it, and the two references below need a finished plug-in.
    TavrinPlugin plugin{[this](ParamId row) { gestures.push_back(row); }};
    Shared& shared = plugin.shared();
    TavrinParams& params = plugin.params();
};

TEST_F(Instance, AnEditorValueStaysUntilTheHostMovesTheRowOrActivates) {
    shared.set_plain(param::cutoff, 500);
    shared.set_plain(param::voices, 3);
    // The value rounds to 16, which the host already had, so this is no move and the editor's 3
    // stays. The 0 below gives 1, a real move, and replaces it.
    params.set_normalized(param::voices, 0.99); // still 16
    EXPECT_EQ(shared.values[param::voices].load(), 3);
    params.set_normalized(param::voices, 0);
    EXPECT_EQ(shared.values[param::voices].load(), 1);

    EXPECT_EQ(shared.values[param::cutoff].load(), 500);
    ASSERT_TRUE(plugin.initialize(48000));
    // The 500 was never reported as an edit, so the host still has the default 2400, and
    // activation brings that back.
    EXPECT_EQ(shared.values[param::cutoff].load(), 2400);
    EXPECT_TRUE(gestures.empty());
}

// Some hosts send back each value they are told, at times stored as a float. If the round trip
// were off by one bit, the echo would count as a move by the host and shift the sound. The fixed
// seed makes a failure repeatable.
TEST_F(Instance, TheEchoOfAnEditChangesNoBitEvenThroughAFloat) {
    std::mt19937 random(1);
    for (int round = 0; round < 20; ++round) {
        for (const ParamInfo& info : PARAMS) {
            const float value = info.from_norm(std::uniform_real_distribution<float>()(random));
            shared.set_plain(info.row, value);
            params.report_edit(info.row, value);
            ASSERT_EQ(gestures.back(), info.row);

            const auto echo = static_cast<float>(params.normalized(info.row));
            params.set_normalized(info.row, static_cast<double>(echo));
            ASSERT_EQ(params.plain(info.row), value) << info.id;
            ASSERT_EQ(shared.values[info.row].load(), value) << info.id;
        }
    }
}

TEST_F(Instance, AnEditReportedJustAfterTheHostMovedTheRowIsWhatPlays) {
    shared.set_plain(param::cutoff, 500);
    const std::optional<float> edit = params.unreported_edit(param::cutoff);
    ASSERT_EQ(edit, 500);
    params.set_normalized(param::cutoff, 0.9); // from the audio thread, between the two calls
    params.report_edit(param::cutoff, *edit);

    // The host has been told of 500, and will keep it.
    EXPECT_EQ(params.plain(param::cutoff), 500);
    EXPECT_EQ(shared.values[param::cutoff].load(), 500);
}

TEST_F(Instance, ARestoredUiStateIsNotOverwrittenBeforeTheEditorHasTakenIt) {
    params.set_ui_state("first");
    // A state without the field restores nothing, so the text set before it remains.
    ASSERT_TRUE(load(R"({"params":{},"fields":{}})"));
    EXPECT_EQ(params.take_restored_ui_state(), std::nullopt);
    EXPECT_EQ(params.ui_state(), "first");

    ASSERT_TRUE(load(R"({"params":{},"fields":{"ui_state":"restored"}})"));
    // The editor still writes its old state here. That is dropped while a restored one waits, and
    // taking the restored one lets later writes through again.
    params.set_ui_state("stale");
    EXPECT_EQ(params.take_restored_ui_state(), "restored");
    EXPECT_EQ(params.take_restored_ui_state(), std::nullopt);
    params.set_ui_state("later");
    EXPECT_EQ(params.ui_state(), "later");
}

TEST_F(Instance, AFailingOrThrowingStreamIsReported) {
    EXPECT_FALSE(plugin.load_state([](std::span<char>) { return -1; }));
    EXPECT_FALSE(plugin.save_state([](std::span<const char>) { return -1; }));
    // A stream that accepts 0 bytes makes no progress, so it counts as failed just as -1 does.
    EXPECT_FALSE(plugin.save_state([](std::span<const char>) { return 0; }));
    EXPECT_FALSE(plugin.load_state([](std::span<char>) -> int { throw std::bad_alloc(); }));
}

TEST_F(Instance, IsSilentUntilActivatedAtARealRate) {
    for (const double rate : {0.0, -1.0, std::nan(""), 2e7, HUGE_VAL})
        EXPECT_FALSE(plugin.initialize(rate));
    EXPECT_EQ(render(256, {Event::note_on(60, 1)}), 0);
    EXPECT_FALSE(AudioBlock(plugin, {}, 0).keeps_alive());

    ASSERT_TRUE(plugin.initialize(44100));
    EXPECT_EQ(shared.sample_rate.load(), 44100);
    EXPECT_TRUE(AudioBlock(plugin, {}, 0).keeps_alive());
}

TEST_F(Instance, ATakenEngineGivesSilenceAndLosesNoEvent) {
    ASSERT_TRUE(plugin.initialize(48000));
    EXPECT_GT(render(256, {Event::note_on(60, 1)}), 0);

    // The block is silent, but its four events wait. The next block has to play them before its
    // own note-off: were 64 released first and struck afterwards, it would sound on and two voices
    // would be left. The 96000 frames are two seconds, in which the released notes die away.
    EXPECT_EQ(render_while_taken({Event::note_off(60), Event::note_on(64, 1), Event::note_on(67, 1),
                                  Event::mod_wheel(0.5F)}),
              0);
    render(96000, {Event::note_off(64)});
    EXPECT_EQ(shared.active_voices.load(), 1U);
    EXPECT_TRUE(shared.keys[67].load());
    EXPECT_EQ(shared.mod_wheel.load(), 0.5F);
}

TEST_F(Instance, TooManyPostponedEventsLeaveNoNoteStuck) {
    ASSERT_TRUE(plugin.initialize(48000));
    // With the note-off this makes one event more than the capacity, and the one at risk is the
    // very release that ends note 60.
    std::vector<Event> events(EventChannel::CAPACITY, Event::mod_wheel(0));
    events.front() = Event::note_on(60, 1);
    events.push_back(Event::note_off(60));
    render_while_taken(events);
    render(96000);
    EXPECT_EQ(shared.active_voices.load(), 0U);
}

TEST_F(Instance, ProcessingLeavesTheHostsFloatingPointModeAsItWas) {
    ASSERT_TRUE(plugin.initialize(48000));
    // Volatile keeps the compiler from working out the division beforehand, in a mode other than
    // the one under test.
    const volatile float tiny = std::numeric_limits<float>::min();
    const unsigned mode = _mm_getcsr();
    {
        const AudioBlock block(plugin, {}, 0);
        const volatile float half = tiny / 2;
        // Compares bits, since a mode that reads subnormal numbers as zero would make a float
        // comparison succeed for a result that was not flushed.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(float{half}), 0U);
    }
    EXPECT_EQ(_mm_getcsr(), mode);
}

} // namespace
} // namespace tavrin
