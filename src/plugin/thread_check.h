#pragma once

#include <cstdint>
#include <functional>
#include <thread>

namespace tavrin {

/// The two threads that the host interfaces put their calls on.
enum class HostThread : std::uint8_t { Main, Audio };

/// Which thread a host's call comes on, so that the checked build can stop at once at a call
/// that comes on another than its interface prescribes. A release build keeps nothing and checks
/// nothing: the calls below are empty, and cost the audio thread nothing.
///
/// A host that can say which of its threads is which is asked. Of one that cannot, the main
/// thread is taken to be the one that makes the instance, until the first call that the interface
/// puts on the main thread takes it: CLAP lets a host make an instance on any thread. Any thread
/// of such a host may be its audio thread, the main one included, so none is refused for that.
class ThreadCheck {
public:
    /// Whether the calling thread is the host's `thread`. On any thread.
    using HostAnswer = std::function<bool(HostThread)>;

    /// What a failed check does instead of stopping. It is given the name of the call.
    using FailureHook = void (*)(const char* call);

    /// On any thread, which it takes for the host's main thread.
    ThreadCheck() noexcept { take_main_thread(); }

    /// On the host's main thread, which it makes the main thread.
    void take_main_thread() noexcept;

    /// On the host's main thread. From then on the host answers.
    void ask_host(const HostAnswer& answer) noexcept;

    /// On any thread, which it checks. `call` names the entry point in the message.
    void expect(HostThread thread, const char* call) const noexcept;

#ifndef NDEBUG
    /// For the tests of the checked build, which see a check fail without stopping. On any
    /// thread; null restores the stop.
    static void set_failure_hook(FailureHook hook) noexcept;

private:
    bool is_on(HostThread thread) const;

    std::thread::id main_thread_;
    HostAnswer host_answer_;
#endif
};

#ifdef NDEBUG
inline void ThreadCheck::take_main_thread() noexcept {}
inline void ThreadCheck::ask_host(const HostAnswer&) noexcept {}
inline void ThreadCheck::expect(HostThread, const char*) const noexcept {}
#endif

} // namespace tavrin
