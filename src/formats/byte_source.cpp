/*
 * Reads a file in order through a window that is refilled on demand. `window_` holds the bytes not
 * yet read, and `window_end_` is the file offset just past them; the two must move together.
 */
#include "formats/byte_source.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tavrin {
namespace {

constexpr std::size_t SMALLEST_WINDOW = 16384;

} // namespace

Result<ByteSource> ByteSource::open(const Path& path) {
    Result<File> file = open_regular_file(path);
    if (!file) return Failure(file.error());
    struct stat status {};
    if (::fstat(::fileno(file->get()), &status) != 0) return system_failure(errno);
    return ByteSource(std::move(*file), status.st_size);
}

std::string_view ByteSource::read(std::size_t count) {
    // Gives fewer bytes at the end of the file or when reading fails. A refill reuses the buffer,
    // so earlier views do not survive it.
    if (window_.size() < count && window_end_ < file_size_) refill(count);
    const std::string_view bytes = window_.substr(0, count);
    window_.remove_prefix(bytes.size());
    return bytes;
}

void ByteSource::skip(std::uint64_t count) {
    const std::size_t at_hand = std::min(count, window_.size());
    window_.remove_prefix(at_hand);
    // Moves past the window without reading, and stops at the end of the file.
    window_end_ += std::min(count - at_hand, file_size_ - window_end_);
}

void ByteSource::refill(std::size_t count) {
    // Starts at the first unread byte, so leftovers are read again.
    const std::uint64_t start = window_end_ - window_.size();
    buffer_.resize(std::min(std::max(count, SMALLEST_WINDOW), file_size_ - start));

    std::size_t filled = 0;
    while (filled < buffer_.size()) {
        const ssize_t size = ::pread(::fileno(file_.get()), &buffer_[filled],
                                     buffer_.size() - filled, static_cast<off_t>(start + filled));
        if (size < 0 && errno == EINTR) continue;
        if (size <= 0) break;
        filled += size;
    }
    window_ = {buffer_.data(), filled};
    window_end_ = start + filled;
}

} // namespace tavrin
