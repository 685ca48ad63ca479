#pragma once

#include <cassert>
#include <thread>

namespace tavrin {

/// Which thread is the host's main thread, so that the checked build can stop at once when a
/// call meant for it comes from another. A release build keeps nothing and checks nothing.
///
/// Both interfaces give each call a thread, but a host need not say which of its threads is the
/// main one. It is taken to be the one that makes the instance, until the first call that the
/// interface puts on the main thread takes it: CLAP lets a host make an instance on any thread.
class MainThread {
public:
    /// On any thread.
    MainThread() noexcept { take(); }

    /// On the host's main thread, which it makes the main thread.
    void take() noexcept {
#ifndef NDEBUG
        id_ = std::this_thread::get_id();
#endif
    }

    /// On any thread, which it checks.
    void check() const noexcept {
        assert(std::this_thread::get_id() == id_ && "called off the host's main thread");
    }

private:
#ifndef NDEBUG
    std::thread::id id_;
#endif
};

} // namespace tavrin
