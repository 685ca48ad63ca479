#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavrin::window {

/// A program to look for in PATH, then its arguments. No shell ever sees them.
using Command = std::vector<std::string>;

struct Outcome {
    int status; ///< The exit status, or -1 after a signal.
    std::string output;
};

/// Runs a program of the desktop's and waits for it; nothing if it cannot be started.
std::optional<Outcome> run_to_end(const Command& command);

} // namespace tavrin::window
