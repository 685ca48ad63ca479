#pragma once

#include "shared/shared.h"

// What every control does with the parameter that it is bound to.

namespace tavrin::gui {

/// The row's position on the editor's 0..1 scale.
inline float norm_of(const Shared& shared, ParamId row) {
    return PARAMS[row].to_norm(shared.values[row].load());
}

/// Moves the row along the 0..1 scale. No movement leaves it exactly as it is, which the way there
/// and back would not.
inline void nudge(Shared& shared, ParamId row, float by) {
    if (by != 0) shared.set_norm(row, norm_of(shared, row) + by);
}

inline void toggle(Shared& shared, ParamId row) {
    shared.set_choice(row, !shared.is_on(row));
}

inline void reset(Shared& shared, ParamId row) {
    shared.set_plain(row, PARAMS[row].default_value);
}

} // namespace tavrin::gui
