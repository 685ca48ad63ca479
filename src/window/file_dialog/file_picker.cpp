/*
 * Asks for a file by running zenity or kdialog and reading the path that it prints.
 * `dialog_commands` puts both command lines in order of preference, `pick_file` runs the first
 * that starts, and `answer_of` turns its exit status and output into a path, a cancellation or a
 * failure.
 */
#include "window/file_dialog/file_picker.h"

#include "util/text.h"
#include "window/file_dialog/subprocess.h"

#include <fmt/format.h>

#include <array>
#include <cstdlib>

namespace tavrin::window {
namespace {

constexpr int STATUS_CANCELLED = 1; // in both programs

/// "*.mid *.MID *.midi *.MIDI": the dialogs tell the letter cases apart, and Tavrin does not.
std::string patterns(const FileFilter& filter) {
    std::vector<std::string> list;
    for (const std::string& extension : filter.extensions) {
        list.push_back("*." + extension);
        list.push_back("*." + to_upper(extension));
    }
    return fmt::format("{}", fmt::join(list, " "));
}

// The variable may hold several names separated by colons, so KDE is looked for anywhere in it.
// Unset counts as another desktop.
bool desktop_is_kde() {
    const char* const desktop = std::getenv("XDG_CURRENT_DESKTOP");
    return desktop && std::string_view(desktop).find("KDE") != std::string_view::npos;
}

/// The one that belongs to the desktop comes first.
std::array<Command, 2> dialog_commands(const FileFilter& filter) {
    const std::string title = "Open " + filter.name;
    // Each element reaches the program as one argument, so spaces in the title or the filter need
    // no quotes.
    const Command zenity{"zenity", "--file-selection", "--title=" + title,
                         fmt::format("--file-filter={} | {}", filter.name, patterns(filter))};
    const Command kdialog{"kdialog", "--title",
                          title,     "--getopenfilename",
                          ".",       fmt::format("{} ({})", filter.name, patterns(filter))};
    if (desktop_is_kde()) return {kdialog, zenity};
    return {zenity, kdialog};
}

Result<std::optional<Path>> answer_of(const std::string& program, Outcome outcome) {
    // Must come before the next test, which would take a cancelled dialog for a failed one.
    if (outcome.status == STATUS_CANCELLED) return std::nullopt;
    if (outcome.status != 0) return Failure("The file dialog (" + program + ") failed");
    if (outcome.output.ends_with('\n')) outcome.output.pop_back();
    // Where the host has reaped the child, a cancelled dialog arrives with status 0 and no output,
    // and is still taken as cancelled.
    if (outcome.output.empty()) return std::nullopt;
    return Path(std::move(outcome.output));
}

} // namespace

Result<std::optional<Path>> pick_file(const FileFilter& filter) {
    // The second program gets its turn only if the first cannot be started. A dialog that ran and
    // was cancelled or failed is the final answer.
    for (const Command& command : dialog_commands(filter))
        if (std::optional<Outcome> outcome = run_to_end(command))
            return answer_of(command.front(), std::move(*outcome));
    return Failure("Install zenity or kdialog to choose files");
}

} // namespace tavrin::window
