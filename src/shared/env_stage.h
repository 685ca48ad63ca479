#pragma once

#include <cstdint>

namespace tavrin {

enum class EnvStage : std::uint8_t { Idle, Attack, Decay, Sustain, Release };

} // namespace tavrin
