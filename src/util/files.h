#pragma once

#include "util/result.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Failures carry the operating system's own text, without the path.

namespace tavrin {

using Path = std::filesystem::path;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// The operating system's text for an `errno` value.
Failure system_failure(int error_number);

/// Opens a file for reading. A pipe or a device is refused: reading one might never end.
Result<File> open_regular_file(const Path& path);

/// The bytes of a regular file.
Result<std::string> read_file(const Path& path);

/// As `read_file`, and fails unless the bytes are UTF-8.
Result<std::string> read_text_file(const Path& path);

/// Creates or replaces a file, all or nothing: after a failure, or a power cut, the old contents
/// are still there. A link is followed, and a file keeps its permissions.
Result<void> write_file(const Path& path, std::string_view bytes);

/// The entries of a folder, sorted by the bytes of their names; none if it cannot be read.
std::vector<Path> list_folder(const Path& folder);

/// Both follow links, and answer false where the path cannot be examined.
bool path_exists(const Path& path);
bool is_folder(const Path& path);

/// Whether the extension, given without its dot, matches in any ASCII letter case.
bool has_extension(const Path& path, std::string_view extension);

/// The file name without its extension, as valid UTF-8.
std::string display_stem(const Path& path);

} // namespace tavrin
