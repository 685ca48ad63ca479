#include "shared/event_channel.h"

#include <boost/lockfree/queue.hpp>

namespace tavrin {

struct EventChannel::Queue : boost::lockfree::queue<Event, boost::lockfree::capacity<CAPACITY>> {};

EventChannel::EventChannel() : queue_(std::make_unique<Queue>()) {}

EventChannel::~EventChannel() = default;

bool EventChannel::send(const Event& event) {
    return queue_->bounded_push(event);
}

std::optional<Event> EventChannel::try_receive() {
    Event event;
    if (!queue_->pop(event)) return std::nullopt;
    return event;
}

} // namespace tavrin
