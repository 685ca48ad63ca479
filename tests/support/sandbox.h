#pragma once

#include "util/files.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavrin::test {

/// Sets an environment variable, or with no value unsets it, until the end of the scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<std::string> previous_;
};

/// A temporary folder that is also the data folder, so that no test sees the user's files.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    const Path& path() const { return path_; }

    /// Writes a file, with the folders that lead to it, and returns its full path.
    Path write(const Path& relative, std::string_view bytes) const;

private:
    Path path_;
    ScopedVariable data_folder_;
};

} // namespace tavrin::test
