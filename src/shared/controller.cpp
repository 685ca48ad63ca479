#include "shared/controller.h"

#include "shared/shared.h"

namespace tavrin {

void Controller::send(const Event& event) const {
    shared_->track_keys(event);
    shared_->events.send(event);
}

} // namespace tavrin
