#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tavrin::test {

/// A stream that a state is read from, as a host hands one over, holding the given bytes. They
/// must outlive it.
inline auto text_reader(std::string_view bytes) {
    return [bytes](std::span<char> buffer) mutable {
        const std::size_t size = bytes.copy(buffer.data(), buffer.size());
        bytes.remove_prefix(size);
        return static_cast<std::int64_t>(size);
    };
}

} // namespace tavrin::test
