#pragma once

#include "params/ids.h"

#include <travesty/unit.h>

#include <cstdint>

// The groups of the parameters, as a tree of units. There are no program lists.

namespace tavrin::vst3 {

extern const v3_unit_information_cpp UNITS;

std::int32_t unit_of(ParamId row);

} // namespace tavrin::vst3
