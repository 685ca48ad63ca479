#pragma once

#include "dsp/wavetable/wavetable.h"
#include "params/choices.h"

namespace tavrin {

inline constexpr auto FACTORY_TABLE_COUNT = static_cast<std::size_t>(TableChoice::Custom);

/// The factory wavetables in the order of `TableChoice`, shared by all instances. The first call
/// builds them, so it must not come from the audio thread.
const std::array<Wavetable, FACTORY_TABLE_COUNT>& tables();

/// The table that an oscillator plays: `custom` is its imported table, if it has one.
inline const Wavetable& chosen_table(TableChoice choice, const Wavetable* custom) {
    if (choice != TableChoice::Custom) return tables()[static_cast<std::size_t>(choice)];
    return custom ? *custom : tables().front();
}

} // namespace tavrin
