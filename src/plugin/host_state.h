#pragma once

#include "params/ids.h"
#include "util/result.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

namespace tavrin {

/// What a host keeps in its project. The bytes are the same under CLAP and VST3:
///
///     {"version":"0.1.0","params":{"cutoff":2400.0,...},"fields":{"ui_state":"..."}}
///
/// A restore leaves alone whatever is absent.
struct HostState {
    std::array<std::optional<float>, PARAM_COUNT> params; ///< Plain, and within their rows.
    std::optional<std::string> ui_state;
};

/// A host's streams. Each call moves as many bytes as the host likes and returns their number:
/// 0 at the end, negative after an error.
using StreamReader = std::function<std::int64_t(std::span<char>)>;
using StreamWriter = std::function<std::int64_t(std::span<const char>)>;

// On any thread but the host's audio thread: they allocate.

/// Unknown keys are ignored, so that a project saved by a later version still opens.
Result<HostState> read_state(const StreamReader& read);

Result<void> write_state(const HostState& state, const StreamWriter& write);

} // namespace tavrin
