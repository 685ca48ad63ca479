#pragma once

#include <memory>
#include <mutex>
#include <span>

namespace tavrin {

/// Carries the mono output to the editor's oscilloscope and analyzer.
class ScopeRing {
public:
    static constexpr std::size_t CAPACITY = 32768;

    ScopeRing();
    ~ScopeRing();

    /// Audio thread. Samples that do not fit are dropped.
    void write(std::span<const float> samples);

    /// Takes the oldest samples and returns their number: 0 while another thread is reading.
    std::size_t try_read(std::span<float> samples);

    /// Drops what a previous engine wrote. It may wait, so no block calls it; an activation at a
    /// new rate does, on whichever thread it comes.
    void clear();

private:
    struct Queue;
    std::unique_ptr<Queue> queue_;
    std::mutex reader_mutex_;
};

} // namespace tavrin
