/*
 * Passes or fails a call by the host's own answer or, without one, by the stored thread id. The id
 * and the answer belong to one `ThreadCheck`, while the failure hook is shared by the whole
 * process.
 */
#include "plugin/thread_check.h"

#ifndef NDEBUG

#include "plugin/guard.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace tavrin {
namespace {

std::atomic<ThreadCheck::FailureHook> failure_hook = nullptr;

const char* name_of(HostThread thread) {
    return thread == HostThread::Main ? "main" : "audio";
}

/// Builds no string: it may be on the audio thread.
void fail(HostThread thread, const char* call) noexcept {
    // The hook is loaded once, so clearing it meanwhile cannot turn this call into one through
    // null. When it returns, `expect` returns too and the checked call goes on.
    if (const ThreadCheck::FailureHook hook = failure_hook.load()) return hook(call);
    std::array<char, 128> message{};
    std::snprintf(message.data(), message.size(), "%s was called off the host's %s thread", call,
                  name_of(thread));
    log_error(message.data());
    std::abort();
}

} // namespace

void ThreadCheck::take_main_thread() noexcept {
    main_thread_ = std::this_thread::get_id();
}

void ThreadCheck::ask_host(const HostAnswer& answer) noexcept {
    host_answer_ = answer;
}

void ThreadCheck::expect(HostThread thread, const char* call) const noexcept {
    if (!is_on(thread)) fail(thread, call);
}

void ThreadCheck::set_failure_hook(FailureHook hook) noexcept {
    failure_hook.store(hook);
}

bool ThreadCheck::is_on(HostThread thread) const {
    if (host_answer_) return host_answer_(thread);
    return thread == HostThread::Audio || std::this_thread::get_id() == main_thread_;
}

} // namespace tavrin

#endif
