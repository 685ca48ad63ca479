#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace tavrin::test {

/// Repeats `step` until it answers true. The limit is far beyond what a busy machine needs.
inline bool eventually(const std::function<bool()>& step) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!step()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace tavrin::test
