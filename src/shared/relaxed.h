#pragma once

#include <atomic>

namespace tavrin {

/// A value that any thread may read or write at any time, and that orders nothing else.
///
/// Each access is atomic, so no reader sees half of a write. But a thread that loads a new value
/// need not yet see anything that the writer did before storing it, in this cell's neighbours or
/// elsewhere; nor do two cells change in the same order for every reader. So it suits a reading
/// for display, a setting or a request, but never a flag that hands other data over.
template <class T>
class Relaxed {
public:
    constexpr Relaxed() = default;
    constexpr explicit Relaxed(T value) : cell_(value) {}

    T load() const { return cell_.load(std::memory_order_relaxed); }
    void store(T value) { cell_.store(value, std::memory_order_relaxed); }

    /// Reads and replaces in one step, so no other thread's store falls between the two. Still,
    /// it orders nothing else.
    T exchange(T value) { return cell_.exchange(value, std::memory_order_relaxed); }

private:
    static_assert(std::atomic<T>::is_always_lock_free);
    std::atomic<T> cell_{};
};

} // namespace tavrin
