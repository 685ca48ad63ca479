#include "util/log.h"

#include <cstdio>

namespace tavrin {

void log_error(std::string_view message) noexcept {
    // Builds no string: the failure may be that memory has run out.
    std::fprintf(stderr, "%s: %.*s\n", PRODUCT_NAME, static_cast<int>(message.size()),
                 message.data());
}

} // namespace tavrin
