#pragma once

#include "plugin/denormal_guard.h"
#include "shared/event.h"

#include <cstddef>
#include <mutex>
#include <optional>
#include <span>

namespace tavrin {

class TavrinPlugin;

/// One process call. Take the block's parameter changes first, then hand this the tempo and the
/// events in time order. It renders up to each, and the rest when it goes out of scope.
///
/// On any thread, as it never waits or allocates: the host's audio thread plays it, and a reset
/// may come from the host's main thread. While a state restore has the engine, the block is
/// silent and its events are kept for the next.
class AudioBlock {
public:
    /// The longest that the editor's and the player's events wait for the engine to look.
    static constexpr std::size_t MAX_SLICE_FRAMES = 512;

    /// Renders into a host's output port. One that lacks a channel makes a block of no frames.
    AudioBlock(TavrinPlugin& plugin, std::span<float* const> channels, std::size_t frames) noexcept;
    ~AudioBlock();

    /// A tempo that is not a positive number, such as 0, means that the host has none.
    void set_tempo(std::size_t frame, double bpm) noexcept;

    /// An event that comes out of order, or after the block's end, is played as near as can be.
    /// A message that gives no event still ends a slice.
    void play(std::size_t frame, const std::optional<Event>& event) noexcept;

    /// Starts the engine anew, when there is one and this block has it.
    void reset() noexcept;

    /// False before the first activation: the host may then stop calling.
    bool keeps_alive() const;

private:
    bool has_engine() const;
    void render_until(std::size_t frame);

    DenormalGuard denormal_guard_;
    TavrinPlugin& plugin_;
    std::unique_lock<std::mutex> lock_;
    std::span<float> left_;
    std::span<float> right_;
    std::size_t position_ = 0;
};

} // namespace tavrin
