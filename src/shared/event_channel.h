#pragma once

#include "shared/event.h"

#include <memory>
#include <optional>

namespace tavrin {

/// Carries events from the editor and the player to the engine. Neither end ever waits.
class EventChannel {
public:
    static constexpr std::size_t CAPACITY = 4096;

    EventChannel();
    ~EventChannel();

    /// Any thread. A full channel drops the event and gives false: no engine is rendering anyway.
    bool send(const Event& event);

    std::optional<Event> try_receive();

private:
    struct Queue;
    std::unique_ptr<Queue> queue_;
};

} // namespace tavrin
