#pragma once

#include "midifile/playback.h"
#include "midifile/song.h"

#include <memory>
#include <thread>

namespace tavrin {

/// Plays a song in real time on a thread of its own. Destroying it stops the song, leaves the
/// instrument silent and in tune, and waits a few milliseconds for the thread.
class Player : public Transport {
public:
    /// Fails if the system refuses the thread. What the controller plays must outlive the player.
    static Result<std::unique_ptr<Player>> start(Song song, Controller controller, bool loop,
                                                 ChannelMask mask, float speed);

    // Of the song, for display
    const std::string name;
    const std::vector<ChannelStats> channels;
    const double duration;
    const float bpm;
    const std::optional<Channel> melody;

private:
    explicit Player(const Song& song);

    std::jthread thread_;
};

} // namespace tavrin
