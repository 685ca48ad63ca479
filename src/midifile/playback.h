#pragma once

#include "midifile/song.h"
#include "shared/controller.h"
#include "shared/relaxed.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavrin {

/// A set of MIDI channels: bit c stands for channel c.
using ChannelMask = std::uint32_t;
inline constexpr ChannelMask ALL_CHANNELS = ~ChannelMask{0};

constexpr ChannelMask channel_bit(Channel channel) {
    return ChannelMask{1} << channel;
}

/// Where the editor and a running playback meet.
struct Transport {
    Relaxed<ChannelMask> mask{ALL_CHANNELS}; ///< The channels that are heard. Set by the editor.
    Relaxed<float> speed{1};                 ///< A factor on the tempo. Set by the editor.
    Relaxed<float> position;                 ///< Seconds of the song played.
    /// Set once the song has ended. Whoever sees it set also sees the last position and the
    /// events that were sent before.
    std::atomic<bool> finished = false;
};

/// Steps through the events of a song. It has neither a clock nor a thread: `Player` lends both.
class Playback {
public:
    Playback(std::vector<SongEvent> events, Controller controller, bool loop, Transport& transport);

    /// Lets some seconds of real time pass and sends what falls due. Returns the real time until
    /// there is more to do at the present speed, or nothing once the song has finished.
    std::optional<double> advance(double elapsed);

    /// Ends the song where it is.
    void stop();

private:
    void send(const SongEvent& due) const;
    void silence() const;

    std::vector<SongEvent> events_;
    Controller controller_;
    bool loop_;
    Transport& transport_;

    std::size_t next_ = 0;
    double song_time_ = 0;
    double pause_left_ = 0; ///< Real time until the next pass of a loop.
};

} // namespace tavrin
