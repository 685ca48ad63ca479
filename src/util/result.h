#pragma once

#include <tl/expected.hpp>

#include <string>

namespace tavrin {

/// A value, or the text that tells the user why there is none.
template <class T>
using Result = tl::expected<T, std::string>;

/// Converts to any failed `Result`.
using Failure = tl::unexpected<std::string>;

} // namespace tavrin
