/*
 * Reads the order of the effects from the slot rows, provided that it names each effect once.
 */
#include "params/values.h"

#include "params/sections.h"

#include <bitset>

namespace tavrin {

std::array<FxKind, FX_COUNT> fx_order(const ParamValues& values) {
    static constexpr ParamValues DEFAULTS = ParamValues::defaults();

    std::bitset<FX_COUNT> named;
    for (const ParamId slot : FX_SLOT_ROWS) named[values.index(slot)] = true;
    // A repeated effect leaves another one's bit unset, and then all slots come from the defaults,
    // not just the repeated one.
    const ParamValues& slots = named.all() ? values : DEFAULTS;

    std::array<FxKind, FX_COUNT> order{};
    std::ranges::transform(FX_SLOT_ROWS, order.begin(),
                           [&](ParamId slot) { return slots.choice<FxKind>(slot); });
    return order;
}

} // namespace tavrin
