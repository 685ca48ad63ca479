#pragma once

#include <travesty/component.h>

#include <cstdint>

namespace tavrin::vst3 {

/// Buses, activation and state.
extern const v3_component_cpp COMPONENT;

/// There are two: notes in and audio out.
bool is_bus(std::int32_t media_type, std::int32_t direction, std::int32_t index);

} // namespace tavrin::vst3
