#pragma once

#include "params/sections.h"
#include "util/files.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tavrin {

/// What the user has chosen, beside the parameters, that a saved project must remember.
struct UiState {
    /// Any entry that is missing or of the wrong type stays empty, as do all of them if the text
    /// is not JSON. The paths may no longer exist.
    static UiState from_json(std::string_view text);

    /// Compact, with the keys in alphabetical order. Invalid UTF-8 becomes U+FFFD.
    std::string to_json() const;

    bool operator==(const UiState&) const = default;

    std::optional<Path> last_midi;
    std::string preset; ///< Its name.
    std::optional<Path> sample_set;
    std::optional<Path> scala;
    std::array<std::optional<Path>, OSC_COUNT> wavetables;
};

} // namespace tavrin
