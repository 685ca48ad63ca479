#pragma once

#include <travesty/edit_controller.h>

namespace tavrin::vst3 {

/// The rows of `PARAMS`, followed by the MIDI proxies.
extern const v3_edit_controller_cpp CONTROLLER;

} // namespace tavrin::vst3
