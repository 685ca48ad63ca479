#pragma once

#include <atomic>

namespace tavrin {

/// A value that any thread may read or write at any time, and that says nothing about any other.
template <class T>
class Relaxed {
public:
    constexpr Relaxed() = default;
    constexpr explicit Relaxed(T value) : cell_(value) {}

    T load() const { return cell_.load(std::memory_order_relaxed); }
    void store(T value) { cell_.store(value, std::memory_order_relaxed); }
    T exchange(T value) { return cell_.exchange(value, std::memory_order_relaxed); }

private:
    static_assert(std::atomic<T>::is_always_lock_free);
    std::atomic<T> cell_{};
};

} // namespace tavrin
