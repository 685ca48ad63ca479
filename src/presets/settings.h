#pragma once

#include "params/values.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace tavrin {

/// One value of a factory preset. In a constant table, a number outside its row or a choice that
/// the row does not offer is a compile error.
struct Setting {
    constexpr Setting(ParamId id, double number) : row(id), value(static_cast<float>(number)) {
        if (value < PARAMS[row].min || value > PARAMS[row].max)
            throw std::out_of_range("the row cannot take this value");
    }

    constexpr Setting(ParamId id, std::string_view choice) : row(id) {
        const auto choices = PARAMS[row].choices;
        const auto chosen = std::ranges::find(choices, choice);
        if (chosen == choices.end()) throw std::out_of_range("the row has no such choice");
        value = static_cast<float>(chosen - choices.begin());
    }

    ParamId row;
    float value = 0;
};

/// The defaults, with some settings written over them in order.
struct Settings {
    constexpr Settings(std::initializer_list<Setting> settings) {
        for (const Setting& setting : settings) values[setting.row] = setting.value;
    }

    ParamValues values = ParamValues::defaults();
};

} // namespace tavrin
