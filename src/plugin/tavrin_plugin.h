#pragma once

#include "dsp/banks/bank_loader.h"
#include "dsp/engine/renderer.h"
#include "plugin/editor.h"
#include "plugin/tavrin_params.h"
#include "shared/shared.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace tavrin {

/// One instance of the instrument, whichever interface the host speaks. It is played through
/// `AudioBlock`.
class TavrinPlugin {
public:
    /// On any thread.
    explicit TavrinPlugin(TavrinParams::GestureSender send_gesture);

    // On any thread.

    Shared& shared() { return shared_; }
    TavrinParams& params() { return params_; }
    Editor& editor() { return editor_; }

    // These throw nothing; a failure is logged, and gives false.

    /// Activation, on any thread: some hosts activate anew on their audio thread as an export
    /// starts. At the rate of the last that succeeded it is the host's reset, which never waits or
    /// allocates. At another, or after one that failed, a new engine replaces the last: that waits,
    /// allocates and reads the user's files. Refuses a rate that no audio has.
    bool initialize(double sample_rate) noexcept;

    // On the host's main thread.

    bool save_state(const StreamWriter& write) const noexcept;

    /// Activates anew if it has been active before. A malformed state changes nothing.
    bool load_state(const StreamReader& read) noexcept;

    // On any thread: CLAP resets on the audio thread, VST3 on either.

    /// Releases every note and lets the tails ring, as when processing starts. Never waits.
    void release_notes() noexcept;

    /// The host's reset: all that plays starts as in a new engine, and the keys are forgotten.
    /// What the user chose stays. Never waits or allocates.
    void reset() noexcept;

private:
    friend class AudioBlock;

    void start_engine(float sample_rate);
    void restore_files();
    void play(const Event& event);
    void postpone(const Event& event);
    void play_postponed();

    Shared shared_;
    TavrinParams params_;
    BankLoader bank_loader_{shared_.banks};
    Editor editor_{shared_, params_, bank_loader_};

    /// Guards the engine. A block only ever tries it; an activation at a new rate and a restore
    /// wait for it, and the first may come on the audio thread.
    std::mutex engine_mutex_;
    std::unique_ptr<Renderer> engine_;
    /// The rate of a whole engine, with its files restored; 0 while there is none. Changed under
    /// the lock, but read without it, so that an activation at the same rate can tell that it is
    /// a reset without waiting.
    std::atomic<float> engine_rate_ = 0;

    /// The host's events from the blocks that found the engine taken.
    EventChannel postponed_;
    std::atomic<bool> postponed_overflowed_ = false;
};

} // namespace tavrin
