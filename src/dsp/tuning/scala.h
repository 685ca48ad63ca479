#pragma once

#include "util/files.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

/// A scale from a Scala file.
struct Scale {
    std::string description;
    std::vector<float> cents; ///< The degrees above the 1/1; the last is the period. Never empty.
};

Result<Scale> parse_scl(std::string_view text);

/// Reads and parses a Scala file.
Result<Scale> load_scl(const Path& path);

} // namespace tavrin
