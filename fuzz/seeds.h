#pragma once

#include "fuzzer.h"

// The seeds and words that several fuzzers have in common.

namespace tavrin::fuzz {

/// A short WAV file in each sample format.
Texts wav_seeds();
Texts wav_words();

/// The "params" member of a JSON object: of each factory preset, and with all rows at their ends.
Texts params_members();

/// Members that set one row to one of its ends or choices, and awkward JSON values.
Texts params_words();

} // namespace tavrin::fuzz
