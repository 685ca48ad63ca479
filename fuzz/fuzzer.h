#pragma once

#include "support/sandbox.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavrin::fuzz {

using Texts = std::vector<std::string>;

// Each fuzzer defines these three.

/// Takes the input as the plug-in would, and plays whatever comes of it.
void run(std::string_view input);

/// Sound inputs to start from.
Texts seeds();

/// Pieces of the format that chance would be slow to find.
Texts dictionary();

/// A folder of this process's own. It is the data folder too, and the only place written to.
const test::Sandbox& sandbox();

/// Ends the process with a finding unless the condition holds.
void require(bool condition, const char* what);

} // namespace tavrin::fuzz
