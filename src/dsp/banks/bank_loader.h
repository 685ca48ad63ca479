#pragma once

#include "dsp/banks/load_progress.h"
#include "shared/bank_channel.h"
#include "util/files.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

namespace tavrin {

/// How the newest request stands.
struct LoadStatus {
    enum class Tag : std::uint8_t { Idle, Loading, Ready, Failed };

    Tag tag = Tag::Idle;
    Path path;          ///< What was requested; empty while `Idle`.
    float progress = 0; ///< 0..1, while `Loading`.
    std::string text;   ///< "Grand · 412 MB" when `Ready`, the error when `Failed`. Valid UTF-8.
};

/// Loads sample sets in the background and sends them to the engine. For any thread but the audio
/// thread; no call waits for a load.
///
/// One thread, started by the first request, does the loads in turn, so the engine cannot end on
/// an older bank. It also frees each replaced bank once the engine has let go of it.
class BankLoader {
public:
    /// `channel` must outlive the loader.
    explicit BankLoader(BankChannel& channel);

    /// Cancels a running load, which stops within a block of audio.
    ~BankLoader();

    /// Loads a set in place of whatever is loading, unless it is that one or is already loaded.
    /// A set that has failed is tried again.
    void request(const Path& path);

    /// The same, but leaves a failure standing: for a caller that asks in every frame.
    void request_once(const Path& path);

    /// Sends the last bank that loaded, if any, again: for a new engine.
    void resend();

    LoadStatus status() const;

private:
    using Lock = std::unique_lock<std::mutex>;

    // These three are called with the lock held. `serve` releases it while it loads.
    void begin(const Path& path);
    void serve(Lock& lock);
    void publish(const Result<BankChannel::Bank>& bank);

    void run();
    void shut_down();

    BankChannel& channel_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    LoadStatus status_;
    std::shared_ptr<LoadProgress> progress_ = std::make_shared<LoadProgress>(); ///< One a request.
    BankChannel::Bank current_;
    bool closing_ = false;
    std::thread thread_;

    /// A host may exit, or unload the library, without destroying its plug-ins first.
    std::stop_callback<std::function<void()>> on_unload_;
};

} // namespace tavrin
