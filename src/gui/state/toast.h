#pragma once

#include <optional>
#include <string>

namespace tavrin::gui {

/// The message at the top of the window, which goes away by itself.
class Toast {
public:
    /// Replaces any other. Its time starts with the next frame, because the present one may have
    /// stood still for as long as a file dialog was open.
    void show(std::string text) {
        status_ = std::move(text);
        status_time_.reset();
    }

    void advance(double now) {
        constexpr double SECONDS_SHOWN = 2.5;
        if (!status_time_) status_time_ = now;
        if (now - *status_time_ > SECONDS_SHOWN) clear();
    }

    void clear() { status_.reset(); }
    const std::optional<std::string>& status() const { return status_; }

private:
    std::optional<std::string> status_;
    std::optional<double> status_time_;
};

} // namespace tavrin::gui
