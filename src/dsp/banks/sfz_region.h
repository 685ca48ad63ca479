#pragma once

#include "dsp/banks/sample_bank.h"
#include "dsp/banks/sfz_text.h"

#include <optional>

namespace tavrin {

/// What the opcodes mean, apart from those about the sample file; nothing if no note could trigger
/// the region. The loop is as written, and has yet to be checked against the sample.
std::optional<SampleRegion> read_sfz_region(const SfzText::Region& opcodes);

} // namespace tavrin
