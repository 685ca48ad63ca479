#pragma once

#include "midifile/player.h"

namespace tavrin::gui {

/// The playing of MIDI files, and the user's choices for the last one.
class FilePlayer {
public:
    explicit FilePlayer(Controller controller) : controller_(controller) {}

    /// Stops what plays and starts the file. Returns the message for the user, whatever came of it.
    std::string play_file(const Path& path);
    void stop() { player_.reset(); }

    /// Null unless a song is playing.
    const Player* playing() const;

    // These two are for while it plays.
    void set_channel_mask(ChannelMask mask);
    void set_speed(float speed);

    std::optional<Path> last_midi;
    bool loop_playback = false; ///< Takes effect at the next start.

private:
    Controller controller_;
    std::unique_ptr<Player> player_;
    std::optional<Path> song_path_; ///< The file that the mask and the speed belong to.
    ChannelMask channel_mask_ = ALL_CHANNELS;
    float speed_ = 1;
};

/// The channels of the song that are heard.
ChannelMask enabled_parts(const Player& player);

} // namespace tavrin::gui
