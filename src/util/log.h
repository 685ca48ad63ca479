#pragma once

#include <string_view>

namespace tavrin {

/// The product's name. Hosts show it, and each line that it writes to standard error starts with
/// it, so that a user can tell its lines among the host's and other plug-ins'.
inline constexpr const char* PRODUCT_NAME = "Tavrin";

/// Writes a line to standard error, for a failure that no window can show. On any thread but the
/// host's audio thread, which must not touch a file.
void log_error(std::string_view message) noexcept;

} // namespace tavrin
