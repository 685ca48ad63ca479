/*
 * Fills one block of output, holding the engine mutex from construction to destruction if the
 * single attempt to lock it succeeds. Events and tempo changes should come in ascending frame
 * order: each first renders up to its frame, then takes effect, and the destructor renders the
 * rest. Without the lock or an engine, the output is silence.
 */
#include "plugin/audio_block.h"

#include "plugin/identity.h"
#include "plugin/tavrin_plugin.h"
#include "util/numeric.h"

#include <algorithm>

namespace tavrin {

AudioBlock::AudioBlock(TavrinPlugin& plugin, std::span<float* const> channels,
                       std::size_t frames) noexcept
    : plugin_(plugin), lock_(plugin.engine_mutex_, std::try_to_lock) {
    if (channels.size() >= identity::OUTPUT_CHANNELS && channels[0] && channels[1]) {
        left_ = {channels[0], frames};
        right_ = {channels[1], frames};
    }
    // Events postponed by earlier blocks go in before any of this block's own.
    if (has_engine()) plugin_.play_postponed();
}

AudioBlock::~AudioBlock() {
    render_until(left_.size());
}

void AudioBlock::set_tempo(std::size_t frame, double bpm) noexcept {
    render_until(frame);
    plugin_.shared_.host_tempo.store(is_positive_float(bpm) ? static_cast<float>(bpm) : 0);
}

void AudioBlock::play(std::size_t frame, const std::optional<Event>& event) noexcept {
    render_until(frame);
    if (!event) return;
    // Without the lock the engine must not be touched, so the event is put off; with the lock but
    // no engine it is dropped.
    if (!lock_) {
        plugin_.postpone(*event);
    } else if (has_engine()) {
        plugin_.play(*event);
    }
}

void AudioBlock::reset() noexcept {
    if (has_engine()) plugin_.engine_->reset();
}

bool AudioBlock::keeps_alive() const {
    // Without the lock it is unknown whether an engine exists, so the answer is yes.
    return !lock_ || has_engine();
}

bool AudioBlock::has_engine() const {
    return lock_ && plugin_.engine_;
}

void AudioBlock::render_until(std::size_t frame) {
    const std::size_t end = std::min(frame, left_.size());
    while (position_ < end) {
        const std::size_t count = std::min(end - position_, MAX_SLICE_FRAMES);
        const std::span<float> left = left_.subspan(position_, count);
        const std::span<float> right = right_.subspan(position_, count);
        if (has_engine()) {
            plugin_.engine_->process(left, right);
        } else {
            std::ranges::fill(left, 0.0F);
            std::ranges::fill(right, 0.0F);
        }
        position_ += count;
    }
}

} // namespace tavrin
