#pragma once

#include "params/ids.h"

namespace tavrin::test {

/// A row and its value, which may be given as a number or as the enumerator of a choice.
struct Setting {
    template <class Value>
    Setting(ParamId id, Value plain) : row(id), value(static_cast<float>(plain)) {}

    ParamId row;
    float value;
};

} // namespace tavrin::test
