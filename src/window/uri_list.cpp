/*
 * Turns a URI list into local paths: the text is cut at its first null byte and split into lines,
 * and each file URI among them loses its scheme and host before its percent escapes are decoded.
 */
#include "window/uri_list.h"

#include "util/text.h"

#include <charconv>
#include <optional>

namespace tavrin::window {
namespace {

constexpr std::size_t ESCAPE_LENGTH = 3; // "%20"

std::optional<char> leading_escape(std::string_view text) {
    if (text.size() < ESCAPE_LENGTH || text.front() != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* const last = text.data() + ESCAPE_LENGTH;
    // Both digits have to be used up: for "%2G" the parser stops at the G, and the percent sign is
    // then kept as text.
    if (std::from_chars(text.data() + 1, last, byte, 16).ptr != last) return std::nullopt;
    return static_cast<char>(byte);
}

/// A stray percent sign stands for itself: some file managers escape nothing.
std::string unescape(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        const std::optional<char> escaped = leading_escape(text);
        bytes += escaped.value_or(text.front());
        text.remove_prefix(escaped ? ESCAPE_LENGTH : 1);
    }
    return bytes;
}

/// Takes "file:///path", "file://host/path" and "file:/path".
std::optional<Path> path_of(std::string_view uri) {
    constexpr std::string_view scheme = "file:";
    if (!uri.starts_with(scheme)) return std::nullopt;
    uri.remove_prefix(scheme.size());
    // In "//host/path" the search from 2 finds the slash at 6 and leaves "/path". Without such a
    // slash `find` gives `npos`, the whole text goes, and the next check rejects it.
    if (uri.starts_with("//")) uri.remove_prefix(std::min(uri.find('/', 2), uri.size()));
    if (!uri.starts_with('/')) return std::nullopt;
    return unescape(uri);
}

} // namespace

std::vector<Path> paths_in_uri_list(std::string_view list) {
    std::vector<Path> paths;
    for (const std::string_view line : split_lines(list.substr(0, list.find('\0'))))
        if (std::optional<Path> path = path_of(line)) paths.push_back(std::move(*path));
    return paths;
}

} // namespace tavrin::window
