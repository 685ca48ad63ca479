#pragma once

#include "support/virtual_screen.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tavrin::test {

/// A file manager's side of one XDND drag. Like a real one, it knows of top-level windows only.
class FileDrag {
public:
    /// Enters a frame with data of the given types. `run_target` lets the other side take a turn.
    FileDrag(VirtualScreen& screen, WindowId frame, std::function<void()> run_target,
             const std::vector<std::string>& types = {"text/uri-list"});

    /// Whether the frame has a window that takes part in drags.
    bool has_target() const { return target_ != 0; }

    /// Both wait for the answer, and tell whether it is yes.
    bool hover();
    bool drop(std::string data);

    void leave();

private:
    void send(const char* type, const std::array<unsigned long, 4>& words = {});
    bool await_answer(const char* type);
    unsigned long atom(const char* name) const;

    _XDisplay* display_;
    WindowId source_;
    WindowId frame_;
    WindowId target_;
    std::function<void()> run_target_;
    std::string data_;
};

} // namespace tavrin::test
