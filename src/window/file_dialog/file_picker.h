#pragma once

#include "util/files.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavrin::window {

struct FileFilter {
    std::string name;
    std::vector<std::string> extensions; ///< Without their dots.
};

/// Asks the user for a file and waits for the answer: a path, nothing if they cancel, or the
/// reason why no dialog could be shown.
using FilePicker = std::function<Result<std::optional<Path>>(const FileFilter&)>;

/// The `FilePicker` that shows the desktop's own dialog, through zenity or kdialog.
Result<std::optional<Path>> pick_file(const FileFilter& filter);

} // namespace tavrin::window
