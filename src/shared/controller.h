#pragma once

#include "shared/event.h"

namespace tavrin {

struct Shared;

/// The note output of the editor and of the player. A copy plays the same instrument.
class Controller {
public:
    explicit Controller(Shared& shared) : shared_(&shared) {}

    /// Updates the held-key flags and queues the event for the engine. Never waits.
    void send(const Event& event) const;

private:
    Shared* shared_;
};

} // namespace tavrin
