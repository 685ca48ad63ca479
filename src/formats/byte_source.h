#pragma once

#include "util/files.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

/// The input of a decoder: a file, read a window at a time, or bytes that are already in memory.
class ByteSource {
public:
    static Result<ByteSource> open(const Path& path);

    /// The bytes must outlive the source.
    explicit ByteSource(std::string_view bytes) : window_(bytes) {}

    /// The next bytes, valid until the next call. Fewer than `count` mean that the input has
    /// ended, or can be read no further.
    std::string_view read(std::size_t count);

    void skip(std::uint64_t count);

    std::uint64_t remaining() const { return window_.size() + (file_size_ - window_end_); }

private:
    ByteSource(File file, std::uint64_t size) : file_(std::move(file)), file_size_(size) {}

    void refill(std::size_t count);

    File file_;
    std::uint64_t file_size_ = 0;
    std::uint64_t window_end_ = 0; ///< As an offset in the file.
    std::vector<char> buffer_;
    std::string_view window_; ///< At hand, and not yet consumed.
};

} // namespace tavrin
