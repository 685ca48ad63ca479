#pragma once

#include "window/input.h"

#include <span>

struct ImGuiIO;

namespace tavrin::gui {

void configure_input(ImGuiIO& io, float scale);

/// Gives the toolkit as many events as it can take in one frame without losing any or their order,
/// and returns the rest.
std::span<const window::InputEvent>
feed_input(ImGuiIO& io, std::span<const window::InputEvent> events, float scale);

} // namespace tavrin::gui
