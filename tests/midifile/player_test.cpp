/*
 * Checks how a song's events are sent over time, first with Playback, where the test hands in the
 * elapsed seconds itself, then with Player, which runs on a thread of its own. Events come out of
 * the queue in Shared, whose key flags show which notes are down. Transport carries speed and
 * channel mask in, and position and the finished flag out. A call to advance returns the real
 * seconds until the next event, or nothing once the song is over.
 */
#include "midifile/player.h"

#include "shared/shared.h"
#include "support/engine_rig.h"

#include <gmock/gmock.h>
#include <pthread.h>

namespace tavrin {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

constexpr Event ON = Event::note_on(60, 1);
constexpr Event OFF = Event::note_off(60);
constexpr Event BEND = Event::pitch_bend(0.5F);
constexpr Event PEDAL_DOWN = Event::sustain(true);
constexpr Event PEDAL_UP = Event::sustain(false);

/// The events, and after them those with which every pass of a song ends.
std::vector<Event> then_silence(std::vector<Event> events) {
    for (const Event& event : {Event::all_notes_off(), Event::sustain(false), Event::pitch_bend(0)})
        events.push_back(event);
    return events;
}

// An empty optional does not match, so this also asserts that the song goes on.
auto waits(double seconds) {
    return Optional(DoubleNear(seconds, 1e-9));
}

class Playing : public testing::Test {
protected:
    Playback playback_of(std::vector<SongEvent> events, bool loop = false) {
        return {std::move(events), Controller(shared), loop, transport};
    }

    Result<std::unique_ptr<Player>> start(Song song, ChannelMask mask = ALL_CHANNELS) {
        return Player::start(std::move(song), Controller(shared), false, mask, 2);
    }

    // Empties the queue, so each call returns only what was sent since the one before.
    std::vector<Event> sent() {
        std::vector<Event> events;
        while (const std::optional<Event> event = shared.events.try_receive())
            events.push_back(*event);
        return events;
    }

    // Polls without a time limit: a flag that is never set hangs the test rather than failing it.
    template <class Flag>
    static void wait_for(const Flag& flag) {
        while (!flag.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    Shared shared;
    Transport transport;
};

TEST_F(Playing, EventsFallDueAtThePresentSpeed) {
    // At speed 2, 4.5 s of real time reach 9 s in the song, and the second left to the note at 10
    // takes 0.5 s.
    Playback playback = playback_of({{ON, 10, 0}, {OFF, 12, 0}});
    transport.speed.store(2);
    EXPECT_THAT(playback.advance(4.5), waits(0.5));
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(playback.advance(0.5), waits(1));
    EXPECT_THAT(sent(), ElementsAre(ON));
    EXPECT_EQ(transport.position.load(), 10);

    transport.speed.store(0);
    // The speed is held between 0.05 and 4, so the 2 s to the next event take 40 s at a speed of 0
    // and 0.5 s at a speed of 10.
    EXPECT_THAT(playback.advance(0), waits(2 / 0.05));
    transport.speed.store(10);
    EXPECT_THAT(playback.advance(0), waits(2.0 / 4));

    EXPECT_FALSE(transport.finished.load());
    EXPECT_EQ(playback.advance(0.5), std::nullopt);
    EXPECT_EQ(sent(), then_silence({OFF}));
    EXPECT_TRUE(transport.finished.load());
}

TEST_F(Playing, AChannelSwitchedOffStillLetsGoOfItsNotesAndItsPedal) {
    // The last note, at 9 s, keeps the song from ending within the test, as the end would send a
    // note release and a pedal release of its own.
    Playback playback = playback_of({{ON, 0, 3},
                                     {BEND, 1, 3},
                                     {OFF, 1, 3},
                                     {PEDAL_DOWN, 1, 3},
                                     {PEDAL_UP, 1, 3},
                                     {ON, 1, 3},
                                     {BEND, 1, 4},
                                     {ON, 9, 4}});
    playback.advance(0);
    EXPECT_TRUE(shared.keys[60].load());

    transport.mask.store(channel_bit(4));
    playback.advance(1);
    // The first ON was sent before the mask changed and not yet read. Of channel 3's later events
    // only the releases pass; its bend, pedal press and second note are dropped.
    EXPECT_THAT(sent(), ElementsAre(ON, OFF, PEDAL_UP, BEND));
    EXPECT_FALSE(shared.keys[60].load());
}

TEST(PlayingThroughTheEngine, APartSwitchedOffUnderThePedalFallsSilentWhenItLifts) {
    using namespace param;
    constexpr double RELEASE_SECONDS = 0.1;
    // Full sustain keeps held notes loud, and without reverb nothing but the release is left to
    // fade once the pedal lifts.
    test::EngineRig rig({{a_sustain, 1}, {a_release, RELEASE_SECONDS}, {reverb_on, false}});
    Transport transport;
    Playback playback({{PEDAL_DOWN, 0, 0},
                       {ON, 0, 0},
                       {OFF, 0.1, 0},
                       {Event::note_on(64, 1), 0.2, 0},
                       {Event::note_off(64), 0.3, 0},
                       {PEDAL_UP, 1, 0},
                       {ON, 60, 0}},
                      Controller(rig.shared), false, transport);
    // Advances the song before rendering each 10 ms step, so that an event is queued by the time
    // its step is rendered.
    const auto play = [&](double seconds) {
        constexpr double STEP = 0.01;
        std::vector<float> sound;
        for (long step = std::lround(seconds / STEP); step > 0; --step) {
            playback.advance(STEP);
            const std::vector<float> heard = rig.render(STEP).left;
            sound.insert(sound.end(), heard.begin(), heard.end());
        }
        return sound;
    };

    play(0.5);
    transport.mask.store(channel_bit(1));
    EXPECT_GT(test::rms(play(0.5)), 0.01); // held by the pedal until it lifts, at 1 s
    // The pedal lifts around the start of this stretch, and twice the release time lets both notes
    // fade before the level is measured.
    play(2 * RELEASE_SECONDS);
    EXPECT_LT(test::peak(play(0.5)), 1e-4);
}

TEST_F(Playing, ALoopStartsOverAfterAPauseThatTheSpeedDoesNotChange) {
    Playback playback = playback_of({{ON, 0, 0}, {OFF, 2, 0}}, true);
    transport.speed.store(2);
    // The pass ends after 1 s at speed 2. The pause before the next is 0.3 s of real time, not
    // 0.15.
    EXPECT_THAT(playback.advance(1), waits(0.3));
    EXPECT_EQ(sent(), then_silence({ON, OFF}));

    EXPECT_THAT(playback.advance(0.25), waits(0.05));
    EXPECT_THAT(sent(), IsEmpty());
    // Overshoots the pause by 0.01 s. The next pass still starts at 0, with the full 2 s at double
    // speed to wait for OFF.
    EXPECT_THAT(playback.advance(0.06), waits(1));
    EXPECT_THAT(sent(), ElementsAre(ON));
    EXPECT_EQ(transport.position.load(), 0);
    EXPECT_FALSE(transport.finished.load());

    // An empty song has to wait out the pause too; a wait of zero would make its loop spin.
    EXPECT_THAT(playback_of({}, true).advance(0), waits(0.3));
}

TEST_F(Playing, ThePlayerPlaysASongToItsEnd) {
    const auto player = start({.name = "Tune",
                               .events = {{ON, 0, 1}, {BEND, 0.01, 2}, {OFF, 0.02, 1}},
                               .channels = {{.notes = 1, .channel = 1}}},
                              channel_bit(1))
                            .value();
    // The queue is read just once after this, so the closing events must be sent before the flag
    // is set.
    wait_for(player->finished);

    EXPECT_EQ(sent(), then_silence({ON, OFF}));
    EXPECT_GE(player->position.load(), 0.02F);
    EXPECT_EQ(player->speed.load(), 2);
    EXPECT_EQ(player->name, "Tune");
    EXPECT_EQ(player->melody, 1);
}

TEST_F(Playing, StoppingInTheMiddleOfABendLeavesTheInstrumentInTune) {
    // OFF lies so far ahead that the thread is still waiting for it when the player is destroyed,
    // which has to cut that wait short. The key goes down only after the bend, so both have been
    // sent by then.
    auto player = start({.events = {{BEND, 0, 0}, {ON, 0, 0}, {OFF, 1e6, 0}}}).value();
    wait_for(shared.keys[60]);
    player.reset();

    EXPECT_EQ(sent(), then_silence({BEND, ON}));
    EXPECT_FALSE(shared.keys[60].load());
}

TEST_F(Playing, ARefusedThreadIsAnError) {
    pthread_attr_t usual;
    pthread_attr_t too_large;
    ::pthread_getattr_default_np(&usual);
    ::pthread_attr_init(&too_large);
    ::pthread_attr_setstacksize(&too_large, std::size_t{1} << 60);

    ::pthread_setattr_default_np(&too_large);
    // No address space holds a stack of 2^60 bytes, so creating the thread fails. The default
    // attributes belong to the whole process and are put back before any check, or later threads
    // would fail as well.
    const auto player = start({.events = {{ON, 0, 0}}});
    ::pthread_setattr_default_np(&usual);

    EXPECT_EQ(player, Failure("spawn midi player: Resource temporarily unavailable"));
    EXPECT_THAT(sent(), IsEmpty());
}

} // namespace
} // namespace tavrin
