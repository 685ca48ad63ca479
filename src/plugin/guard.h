#pragma once

#include "util/log.h"

#include <exception>

namespace tavrin {

// On any thread but the host's audio thread, which must not touch a file.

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
