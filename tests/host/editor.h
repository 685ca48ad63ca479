#pragma once

#include <functional>
#include <utility>

namespace tavrin::host {

/// A plug-in's editor, as a host sees it through either interface. Sizes are in pixels.
class Editor {
public:
    using Size = std::pair<int, int>;

    virtual ~Editor() = default;

    /// Into an X11 window. After a refusal there is nothing to close.
    virtual bool open(unsigned long parent) = 0;
    virtual void close() = 0;

    /// Whether the plug-in has a timer registered, and one tick of it if so.
    virtual bool has_timer() const = 0;
    virtual void tick() = 0;

    // While it is open.
    virtual Size size() = 0;
    virtual bool set_scale(double factor) = 0;
    /// As when the user drags the host's window. Answers with the size agreed on.
    virtual Size resize(Size wanted) = 0;

    /// Decides on the plug-in's requests for a new size.
    std::function<bool(Size)> on_size_request = [](Size) { return true; };
};

} // namespace tavrin::host
