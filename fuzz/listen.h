#pragma once

#include "support/engine_rig.h"
#include "util/files.h"

#include <functional>
#include <span>

// A moment of playing, for the fuzzers whose input turned out to be usable.

namespace tavrin::fuzz {

/// Long enough for several chunks, and no multiple of one.
inline constexpr std::size_t BLOCK_FRAMES = 70;

/// Making an engine costs far more than a run, so the fuzzers that need no particular settings keep
/// one for all inputs. At this rate their few blocks reach furthest into a note.
inline constexpr float LOW_RATE = 8000;

/// One of several sample rates, for inputs whose effect depends on it.
float rate_for(std::string_view input);

/// The soft clip would hide a NaN from this. The engine's own assertions look before it.
void require_sound(std::span<const float> samples);

/// Renders one block and requires it to be sound.
void listen(test::EngineRig& rig);

/// Goes through a phrase that has the lowest and the highest keys, bends, the pedal and releases.
/// Each call is to take the events and then listen to a block.
void perform(const std::function<void(std::span<const Event>)>& play);

void perform(test::EngineRig& rig);

/// Something for the sampler to play where the input is not a sample set.
BankChannel::Bank small_bank();

/// Loads a sample set and, unless that fails, performs on it.
void perform_sample_set(const Path& path);

} // namespace tavrin::fuzz
