#pragma once

#include "gui/toolkit/geometry.h"

namespace tavrin::gui {

/// Where each panel is in a window of some size.
struct Layout {
    explicit Layout(Rect window);

    Rect header;
    Rect osc1, osc23, mixer, master;
    Rect piano; ///< In place of the oscillators and the mixer.
    Rect filter, filter_envelope, amp_envelope;
    Rect lfo1, lfo2, modulation, effects;
    Rect arpeggiator, oscilloscope, spectrum;
    Rect bottom_strip;
};

} // namespace tavrin::gui
