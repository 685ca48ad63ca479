/*
 * Loads a MIDI file, starts a player for it and remembers the user's choices. Whatever played is
 * stopped first, so after a failure nothing plays. The channel mask and the speed survive a replay
 * of the same file and are reset for another.
 */
#include "gui/state/file_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>

namespace tavrin::gui {

std::string FilePlayer::play_file(const Path& path) {
    stop();
    Result<Song> song = midifile::load(path, /*skip_drums=*/true);
    if (!song) return "Could not load MIDI file: " + song.error();
    if (song->notes == 0) return "That MIDI file has no melodic notes";

    last_midi = path;
    if (song_path_ != path) {
        song_path_ = path;
        // A song with several channels starts with its suggested melody alone.
        channel_mask_ =
            song->channels.size() < 2 ? ALL_CHANNELS : channel_bit(*song->suggest_melody());
        speed_ = 1;
    }

    auto started =
        Player::start(std::move(*song), controller_, loop_playback, channel_mask_, speed_);
    if (!started) return "Could not play MIDI file: " + started.error();
    player_ = std::move(*started);
    return fmt::format("Playing “{}” · {} of {} parts", player_->name,
                       std::popcount(enabled_parts(*player_)), player_->channels.size());
}

// A song that has ended keeps its player until the next start or stop, but does not count as
// playing.
const Player* FilePlayer::playing() const {
    return player_ && !player_->finished.load() ? player_.get() : nullptr;
}

// Needs a player. The copy kept here serves the next start of the same file.
void FilePlayer::set_channel_mask(ChannelMask mask) {
    channel_mask_ = mask;
    player_->mask.store(mask);
}

void FilePlayer::set_speed(float speed) {
    speed_ = std::clamp(speed, 0.25F, 2.0F);
    player_->speed.store(speed_);
}

// Bits for channels that the song lacks are dropped, so a mask of all channels counts three parts
// in a song of three.
ChannelMask enabled_parts(const Player& player) {
    ChannelMask present = 0;
    for (const ChannelStats& part : player.channels) present |= channel_bit(part.channel);
    return player.mask.load() & present;
}

} // namespace tavrin::gui
