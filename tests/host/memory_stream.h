#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

namespace tavrin::host {

/// What is behind a host's stream. Both calls return the number of bytes that they moved.
struct MemoryStream {
    std::string bytes;
    std::size_t bytes_per_call;
    std::size_t position = 0;

    std::int64_t read(void* out, std::size_t size) {
        size = bytes.copy(static_cast<char*>(out), std::min(size, bytes_per_call), position);
        position += size;
        return static_cast<std::int64_t>(size);
    }

    std::int64_t write(const void* in, std::size_t size) {
        size = std::min(size, bytes_per_call);
        bytes.append(static_cast<const char*>(in), size);
        return static_cast<std::int64_t>(size);
    }
};

} // namespace tavrin::host
