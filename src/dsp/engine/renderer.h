#pragma once

#include "shared/event.h"

#include <cstdint>
#include <memory>
#include <span>

namespace tavrin {

struct Shared;

/// The `Engine` as the plug-in sees it, whichever instruction set it was compiled for. No call
/// allocates, frees, waits or touches a file, and no two may overlap.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Takes what other threads have left in `Shared`: a sample bank, the choice of engine, the
    /// tuning and imported wavetables. `process` starts with this; a caller of `handle_event`
    /// does it first, so that the note is played by the instrument that is meant.
    virtual void catch_up() noexcept = 0;

    virtual void handle_event(const Event& event) noexcept = 0;

    /// Puts all that plays where a new engine starts it: every voice of the three instruments,
    /// with its random generators, LFOs, strings and filters; the free-running LFOs; the
    /// arpeggiator; every effect, on or off; the wheels and the pedal; each smoothed setting at
    /// its target. What the user chose stays: the settings, the tuning, the sample bank and the
    /// imported wavetables. Nor does the volume fade in again, as it does in a new engine.
    /// Allocates nothing. It clears the effects' delay lines, which are as long in seconds at any
    /// rate, so it costs more at a higher sample rate: less than a block of 64 frames lasts at
    /// 48 kHz, more at 384 kHz (docs/performance.md has the figures).
    virtual void reset() noexcept = 0;

    /// Applies the queued events, overwrites both channels (of equal length), and publishes what
    /// the editor displays.
    virtual void process(std::span<float> left, std::span<float> right) noexcept = 0;

    /// The chunks so far in which the instruments gave the effects, or the effects gave the master
    /// stage, a sample that is not a finite number: an infinity as much as a NaN. Only a fault
    /// does that, and the master stage makes silence of it, so the output cannot show it.
    virtual std::uint64_t non_finite_chunks() const noexcept = 0;
};

/// An engine for the widest instructions that this processor has. `shared` must outlive it.
std::unique_ptr<Renderer> make_engine(Shared& shared, float sample_rate);

// The two builds of the same source that `make_engine` chooses between.
namespace baseline {
std::unique_ptr<Renderer> make_engine(Shared& shared, float sample_rate);
}
namespace avx2 {
std::unique_ptr<Renderer> make_engine(Shared& shared, float sample_rate);
}

} // namespace tavrin
