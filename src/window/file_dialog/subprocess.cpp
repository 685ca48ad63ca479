#include "window/file_dialog/subprocess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string_view>

namespace tavrin::window {
namespace {

std::vector<char*> arguments_of(const Command& command) {
    std::vector<char*> list;
    for (const std::string& argument : command) list.push_back(const_cast<char*>(argument.c_str()));
    list.push_back(nullptr);
    return list;
}

/// Hosts point the loader at their own copies of common libraries, which do not suit a program
/// that was built against the desktop's.
std::vector<char*> environment_for_desktop() {
    std::vector<char*> list;
    for (char** entry = environ; entry && *entry; ++entry)
        if (!std::string_view(*entry).starts_with("LD_LIBRARY_PATH=")) list.push_back(*entry);
    list.push_back(nullptr);
    return list;
}

/// Unlike a fork, this copies none of the host's memory, so its audio thread is not held up.
std::optional<pid_t> spawn(const Command& command, int output) {
    const std::vector<char*> arguments = arguments_of(command);
    const std::vector<char*> environment = environment_for_desktop();

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    // The host's audio devices and sockets are not the program's to hold open.
    ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = ::posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(),
                                     environment.data());
    ::posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(child) : std::nullopt;
}

std::string read_to_end(int descriptor) {
    std::string bytes;
    std::array<char, 4096> buffer{};
    while (const ssize_t count = ::read(descriptor, buffer.data(), buffer.size())) {
        if (count > 0)
            bytes.append(buffer.data(), count);
        else if (errno != EINTR)
            break;
    }
    return bytes;
}

/// A host that reaps every child takes the status with it. That reads as success here.
int wait_for(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

std::optional<Outcome> run_to_end(const Command& command) {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) return std::nullopt;
    const auto [reading, writing] = ends;

    const std::optional<pid_t> child = spawn(command, writing);
    ::close(writing);
    std::string output = read_to_end(reading);
    ::close(reading);
    if (!child) return std::nullopt;
    return Outcome{wait_for(*child), std::move(output)};
}

} // namespace tavrin::window
