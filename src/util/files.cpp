#include "util/files.h"

#include "util/text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>

namespace tavrin {
namespace {

/// A name in the same folder, since a rename is atomic only within one file system.
Path temporary_beside(const Path& path) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    return path.parent_path() / (".saving-" + std::to_string(now));
}

bool write_to_disk(std::FILE* file, std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
           std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
}

} // namespace

Failure system_failure(int error_number) {
    return Failure(std::generic_category().message(error_number));
}

Result<File> open_regular_file(const Path& path) {
    // Without O_NONBLOCK, merely opening a pipe waits for a writer.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return system_failure(errno);
    File file(::fdopen(descriptor, "rb"));
    if (!file) {
        const int error_number = errno;
        ::close(descriptor);
        return system_failure(error_number);
    }

    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return system_failure(errno);
    if (S_ISDIR(status.st_mode)) return system_failure(EISDIR);
    if (!S_ISREG(status.st_mode)) return Failure("not a regular file");
    return file;
}

Result<std::string> read_file(const Path& path) {
    const Result<File> file = open_regular_file(path);
    if (!file) return Failure(file.error());

    // No more than its stated size: under /proc, a file that seems empty can go on for terabytes.
    struct stat status {};
    if (::fstat(::fileno(file->get()), &status) != 0) return system_failure(errno);
    std::string bytes;
    try {
        bytes.resize(status.st_size);
    } catch (const std::exception&) {
        return system_failure(ENOMEM);
    }
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file->get()));
    if (std::ferror(file->get())) return system_failure(errno);
    return bytes;
}

Result<std::string> read_text_file(const Path& path) {
    Result<std::string> bytes = read_file(path);
    if (bytes && !is_utf8(*bytes)) return Failure("the file is not valid UTF-8 text");
    return bytes;
}

Result<void> write_file(const Path& path, std::string_view bytes) {
    std::error_code error;
    const Path target = std::filesystem::weakly_canonical(path, error);
    if (error) return Failure(error.message());
    struct stat old {};
    const bool replaces = ::stat(target.c_str(), &old) == 0;
    // A rename would pay no heed to the old file's write protection.
    if (replaces && ::access(target.c_str(), W_OK) != 0) return system_failure(errno);

    const Path temporary = temporary_beside(target);
    const File file(std::fopen(temporary.c_str(), "wbxe"));
    if (!file) return system_failure(errno);
    if (replaces) ::fchmod(::fileno(file.get()), old.st_mode & ACCESSPERMS);
    if (write_to_disk(file.get(), bytes) && ::rename(temporary.c_str(), target.c_str()) == 0)
        return {};

    const int error_number = errno;
    ::unlink(temporary.c_str());
    return system_failure(error_number);
}

std::vector<Path> list_folder(const Path& folder) {
    std::vector<Path> entries;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
        entries.push_back(entry->path());
    std::ranges::sort(entries);
    return entries;
}

bool path_exists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

bool is_folder(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

bool has_extension(const Path& path, std::string_view extension) {
    const std::string dotted = path.extension().native();
    return !dotted.empty() && equal_ignoring_ascii_case(dotted.substr(1), extension);
}

std::string display_stem(const Path& path) {
    return to_valid_utf8(path.stem().native());
}

} // namespace tavrin
