/*
 * Turns elapsed real time into song time and sends the events that have come due. Each call also
 * tells the caller how long it may wait. The events must be in order of time, since a single index
 * walks through them.
 */
#include "midifile/playback.h"

#include <algorithm>

namespace tavrin {
namespace {

// Above zero, because waits are divided by the speed.
constexpr double SLOWEST = 0.05;
constexpr double FASTEST = 4;
constexpr double LOOP_PAUSE_SECONDS = 0.3;

} // namespace

Playback::Playback(std::vector<SongEvent> events, Controller controller, bool loop,
                   Transport& transport)
    : events_(std::move(events)), controller_(controller), loop_(loop), transport_(transport) {}

std::optional<double> Playback::advance(double elapsed) {
    if (pause_left_ > 0) {
        pause_left_ -= elapsed;
        if (pause_left_ > 0) return pause_left_;
        // Time beyond the pause is dropped, so a new pass starts exactly at 0.
        elapsed = 0;
    }

    const double speed = std::clamp(static_cast<double>(transport_.speed.load()), SLOWEST, FASTEST);
    song_time_ += elapsed * speed;
    transport_.position.store(static_cast<float>(song_time_));
    while (next_ < events_.size() && events_[next_].time <= song_time_) send(events_[next_++]);
    // Two seconds of song at half speed are a wait of four.
    if (next_ < events_.size()) return (events_[next_].time - song_time_) / speed;

    if (!loop_) {
        stop();
        return std::nullopt;
    }
    silence();
    next_ = 0;
    song_time_ = 0;
    pause_left_ = LOOP_PAUSE_SECONDS;
    return pause_left_;
}

void Playback::stop() {
    silence();
    // Stored last, so that whoever sees it knows the silencing events were sent.
    transport_.finished.store(true);
}

void Playback::send(const SongEvent& due) const {
    // A channel that was switched off while it held a note, or the pedal, must still let go.
    const bool heard = (transport_.mask.load() & channel_bit(due.channel)) != 0;
    if (heard || due.event.lets_go()) controller_.send(due.event);
}

void Playback::silence() const {
    controller_.send(Event::all_notes_off());
    controller_.send(Event::sustain(false));
    controller_.send(Event::pitch_bend(0));
}

} // namespace tavrin
