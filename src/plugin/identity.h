#pragma once

#include "util/log.h"

#include <cstdint>
#include <limits>

/// What every host is told about the instrument.
namespace tavrin::identity {

inline constexpr const char* NAME = PRODUCT_NAME;
inline constexpr const char* VENDOR = "Tavrin Audio";
inline constexpr const char* VERSION = TAVRIN_VERSION;

inline constexpr const char* NOTE_INPUT_NAME = "Note Input";
inline constexpr const char* OUTPUT_NAME = "Output";
inline constexpr int OUTPUT_CHANNELS = 2;

/// Endless, so that the editor's keyboards and the player sound while the host plays nothing.
inline constexpr std::uint32_t TAIL_FRAMES = std::numeric_limits<std::uint32_t>::max();

} // namespace tavrin::identity
