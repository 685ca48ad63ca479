#pragma once

#include "params/table.h"
#include "plugin/host_params.h"

// A CLAP host sees a stepped row as its whole numbers, and a continuous one on the 0..1 scale.

namespace tavrin::clap {

inline double to_clap_value(ParamId row, float plain) {
    const auto value = static_cast<double>(plain);
    return PARAMS[row].stepped() ? value : to_host_norm(row, value);
}

inline double clap_value_to_norm(ParamId row, double value) {
    return PARAMS[row].stepped() ? to_host_norm(row, value) : value;
}

} // namespace tavrin::clap
