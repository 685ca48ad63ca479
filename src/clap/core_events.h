#pragma once

#include <clap/events.h>

namespace tavrin::clap {

/// Visits the events of the core namespace. In any other, the type numbers mean something else.
template <class Visitor>
void for_each_core_event(const clap_input_events* events, Visitor visit) {
    const std::uint32_t count = events ? events->size(events) : 0;
    for (std::uint32_t index = 0; index < count; ++index) {
        const clap_event_header* header = events->get(events, index);
        if (header && header->space_id == CLAP_CORE_EVENT_SPACE_ID) visit(*header);
    }
}

/// The event that starts with this header.
template <class ClapEvent>
const ClapEvent& event_as(const clap_event_header& header) {
    return reinterpret_cast<const ClapEvent&>(header);
}

} // namespace tavrin::clap
