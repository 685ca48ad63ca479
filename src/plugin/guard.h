#pragma once

#include <exception>
#include <string_view>

namespace tavrin {

// On any thread but the host's audio thread, which must not touch a file.

/// Writes a line to standard error, for a failure that no window can show.
void log_error(std::string_view message) noexcept;

/// Runs `work` for a caller that cannot catch. An exception is logged, and gives false.
template <class Work>
bool guarded(Work&& work) noexcept {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        log_error(error.what());
    } catch (...) {
        log_error("unknown exception");
    }
    return false;
}

/// The same for work with an answer. An exception gives `failure`.
template <class Answer, class Work>
Answer guarded(Answer failure, Work&& work) noexcept {
    Answer answer = failure;
    guarded([&] { answer = work(); });
    return answer;
}

} // namespace tavrin
