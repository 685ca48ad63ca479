/*
 * Loads sample sets on a worker thread and passes finished banks to the engine through a channel.
 * A request stores its path with a fresh progress object, cancels the load before it and wakes the
 * worker, which loads with the mutex released and publishes only what has not been superseded. The
 * mutex guards the status, the current bank, the progress pointer, the closing flag and the thread
 * handle. Between loads the worker collects banks that are no longer used.
 */
#include "dsp/banks/bank_loader.h"

#include "dsp/banks/sample_bank.h"
#include "util/text.h"

#include <fmt/format.h>
#include <pthread.h>

#include <chrono>

namespace tavrin {
namespace {

using enum LoadStatus::Tag;

constexpr auto COLLECT_INTERVAL = std::chrono::milliseconds(100);
constexpr float BYTES_PER_MB = 1e6F;

/// Fires when the static objects are destroyed. A callback that outlives them stays valid.
std::stop_token library_unloading() {
    struct Signal {
        ~Signal() { source.request_stop(); }
        std::stop_source source;
    };
    static Signal signal;
    // The token shares ownership of the stop state, so a registration made with it does not depend
    // on the source still existing.
    return signal.source.get_token();
}

Result<BankChannel::Bank> load_bank(const Path& path, LoadProgress& progress) try {
    Result<SampleBank> bank = SampleBank::load(path, progress);
    if (!bank) return Failure(to_valid_utf8(bank.error()));
    return std::make_shared<const SampleBank>(std::move(*bank));
} catch (const std::bad_alloc&) {
    return system_failure(ENOMEM);
}

std::string describe(const SampleBank& bank) {
    return fmt::format("{} · {:.0f} MB", bank.name, static_cast<float>(bank.bytes) / BYTES_PER_MB);
}

} // namespace

BankLoader::BankLoader(BankChannel& channel)
    : channel_(channel), on_unload_(library_unloading(), [this] { shut_down(); }) {}

BankLoader::~BankLoader() {
    shut_down();
}

void BankLoader::request(const Path& path) {
    const Lock lock(mutex_);
    if (status_.tag == Idle || status_.tag == Failed || status_.path != path) begin(path);
}

void BankLoader::request_once(const Path& path) {
    const Lock lock(mutex_);
    if (status_.tag == Idle || status_.path != path) begin(path);
}

void BankLoader::resend() {
    const Lock lock(mutex_);
    if (current_) channel_.send(current_);
}

LoadStatus BankLoader::status() const {
    const Lock lock(mutex_);
    LoadStatus status = status_;
    status.progress = progress_->fraction.load();
    return status;
}

void BankLoader::begin(const Path& path) {
    // A new object for each request, rather than a flag that is reset, means that the old load
    // cannot miss its cancellation: the worker holds its own pointer to the old one.
    std::exchange(progress_, std::make_shared<LoadProgress>())->cancelled.store(true);
    status_ = {.tag = Loading, .path = path};
    try {
        // If the thread cannot be started the request fails, and since thread_ stays empty, the
        // next one tries again.
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        wake_.notify_one();
    } catch (const std::system_error& error) {
        publish(Failure(to_valid_utf8(error.what())));
    }
}

void BankLoader::serve(Lock& lock) {
    // Path and progress are copied, because a request that arrives while the lock is released
    // replaces both members.
    const Path path = status_.path;
    const std::shared_ptr<LoadProgress> progress = progress_;
    // Without this reference, publish could drop the last one to the old bank while the lock is
    // held.
    BankChannel::Bank replaced = current_;

    lock.unlock();
    Result<BankChannel::Bank> bank = load_bank(path, *progress);
    lock.lock();
    // Requests set this flag under the same lock, so a stale result cannot overwrite the status of
    // a newer request.
    if (!progress->cancelled.load()) publish(bank);

    // Freeing a bank takes long enough to hold up a frame of the editor.
    lock.unlock();
    bank = nullptr;
    replaced = nullptr;
    lock.lock();
}

void BankLoader::publish(const Result<BankChannel::Bank>& bank) {
    // The text comes first and the tag last: if something throws on the worker in between, the tag
    // is still Loading and run changes it to Failed.
    status_.text = bank ? describe(**bank) : bank.error();
    if (bank) {
        channel_.send(*bank);
        current_ = *bank;
    }
    status_.tag = bank ? Ready : Failed;
}

void BankLoader::run() {
    ::pthread_setname_np(::pthread_self(), "tavrin-loader"); // Linux allows 15 characters
    const auto has_work = [this] { return closing_ || status_.tag == Loading; };
    while (true) {
        const bool all_freed = channel_.collect();
        Lock lock(mutex_);
        // Nothing signals wake_ when a bank falls out of use, so the worker polls while some are
        // left and otherwise sleeps until it is notified.
        if (all_freed)
            wake_.wait(lock, has_work);
        else
            wake_.wait_for(lock, COLLECT_INTERVAL, has_work);
        if (closing_) return;

        try {
            if (status_.tag == Loading) serve(lock);
        } catch (const std::exception&) { // with no memory left even for a text
            // The exception may come from the part of serve that runs unlocked. Leaving the
            // Loading state also keeps the loop from retrying the same load forever.
            if (!lock) lock.lock();
            status_.tag = Failed;
        }
    }
}

void BankLoader::shut_down() {
    Lock lock(mutex_);
    closing_ = true;
    progress_->cancelled.store(true);
    // Both the destructor and the unload callback get here. Moving the handle out under the lock
    // leaves it to one of them to join, and the join must come after the unlock, as the worker
    // needs the mutex to see closing_.
    std::thread thread = std::move(thread_);
    lock.unlock();
    wake_.notify_one();
    if (thread.joinable()) thread.join();
}

} // namespace tavrin
