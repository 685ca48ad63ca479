#include "shared/scope_ring.h"

#include <boost/lockfree/spsc_queue.hpp>

namespace tavrin {

struct ScopeRing::Queue : boost::lockfree::spsc_queue<float, boost::lockfree::capacity<CAPACITY>> {
};

ScopeRing::ScopeRing() : queue_(std::make_unique<Queue>()) {}

ScopeRing::~ScopeRing() = default;

void ScopeRing::write(std::span<const float> samples) {
    queue_->push(samples.data(), samples.size());
}

std::size_t ScopeRing::try_read(std::span<float> samples) {
    const std::unique_lock lock(reader_mutex_, std::try_to_lock);
    return lock ? queue_->pop(samples.data(), samples.size()) : 0;
}

void ScopeRing::clear() {
    const std::scoped_lock lock(reader_mutex_);
    queue_->consume_all([](float) {});
}

} // namespace tavrin
