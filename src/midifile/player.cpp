/*
 * Drives a `Playback` from a thread, feeding it the time measured between rounds. The thread ends
 * when the song does or when a stop is requested.
 */
#include "midifile/player.h"

#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <system_error>

namespace tavrin {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

/// The longest that a stop or a change of speed goes unnoticed.
constexpr Seconds POLL_STEP{0.005};

void play(const std::stop_token& stop, Playback playback) {
    ::pthread_setname_np(::pthread_self(), "midi-player");

    Clock::time_point last = Clock::now();
    while (!stop.stop_requested()) {
        const Clock::time_point now = Clock::now();
        // Without a wait the playback has already silenced itself, so the `stop` below is skipped.
        const std::optional<double> wait = playback.advance(Seconds(now - last).count());
        if (!wait) return;
        last = now;
        std::this_thread::sleep_for(std::min(Seconds(*wait), POLL_STEP));
    }
    playback.stop();
}

} // namespace

Player::Player(const Song& song)
    : name(song.name), channels(song.channels), duration(song.duration), bpm(song.bpm),
      melody(song.suggest_melody()) {}

Result<std::unique_ptr<Player>> Player::start(Song song, Controller controller, bool loop,
                                              ChannelMask mask, float speed) {
    // Copies what it needs before the events are moved out of the song below.
    std::unique_ptr<Player> player(new Player(song));
    player->mask.store(mask);
    player->speed.store(speed);
    try {
        // The thread keeps a reference to the player, which stays put on the heap. `thread_` is
        // destroyed before the `Transport` base, and its destructor joins.
        player->thread_ =
            std::jthread(play, Playback(std::move(song.events), controller, loop, *player));
    } catch (const std::system_error& refusal) {
        return Failure("spawn midi player: " + refusal.code().message());
    }
    return player;
}

} // namespace tavrin
