#pragma once

#include "shared/shared.h"

#include <optional>

namespace tavrin::gui {

/// How the modulation matrix moves a knob, in the knob's own 0..1 scale.
struct ModReach {
    float down = 0; ///< At most 0.
    float up = 0;
    float live = 0; ///< On the newest voice, now.
};

/// Nothing unless the synth engine plays and a slot modulates the row.
std::optional<ModReach> mod_reach(const Shared& shared, ParamId row);

/// Whether a slot has a source, a destination and an amount.
bool modulates(const ParamValues& p, const ModSlotRows& slot);

} // namespace tavrin::gui
