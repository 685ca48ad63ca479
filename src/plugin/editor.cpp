#include "plugin/editor.h"

#include "plugin/guard.h"

namespace tavrin {

Editor::Editor(Shared& shared, TavrinParams& params, BankLoader& bank)
    : state_(shared, params, bank, window::pick_file) {}

bool Editor::open(window::NativeHandle parent) noexcept {
    if (is_open()) return false;
    guarded([&] {
        auto opened = window::open_child_window(parent, size_.pixels());
        if (!opened) return log_error("cannot open the editor: " + opened.error());
        window_ = std::move(*opened);
    });
    return is_open();
}

void Editor::close() noexcept {
    stop_frames();
    window_.reset();
}

void Editor::set_visible(bool visible) noexcept {
    if (!is_open()) return;
    if (!visible) stop_frames();
    window_->set_visible(visible);
}

void Editor::set_size(window::PixelSize wanted) noexcept {
    size_.set_pixels(wanted);
    if (is_open()) window_->resize(size_.pixels());
}

bool Editor::set_scale(double factor, const SizeRequest& request_size) noexcept {
    const float before = size_.scale();
    if (!size_.set_scale(factor)) return false;
    if (size_.scale() == before) return true;

    surface_.reset();
    if (is_open()) window_->resize(size_.pixels());
    request_size(size_.pixels());
    return true;
}

void Editor::frame(const SizeRequest& request_size) noexcept {
    if (!is_open() || !follow_viewability()) return;
    const auto start = FramePacer::Clock::now();
    if (!pacer_->is_due(start, window_->has_input())) return;
    guarded([&] {
        const std::optional<gui::Size> dragged_size = draw();
        if (pacer_) pacer_->frame_ran(start, FramePacer::Clock::now());

        // The host is called only now that the frame is done, as it may call anything back.
        state_.report_edits();
        if (dragged_size && is_open()) resize_by_handle(*dragged_size, request_size);
    });
}

/// Answers with the size that the corner handle is being dragged to.
std::optional<gui::Size> Editor::draw() {
    const std::optional<window::FrameInput> input = window_->take_input(size_.scale());
    if (!input) {
        close();
        return std::nullopt;
    }
    if (!surface_) {
        surface_ = std::make_unique<gui::Surface>(size_.scale());
        window_->load_fonts(surface_->atlas());
    }
    const gui::Surface::Frame frame = state_.frame(*surface_, *input);
    window_->draw(*frame.draw_data);
    return frame.requested_size;
}

void Editor::resize_by_handle(gui::Size points, const SizeRequest& request_size) {
    const window::PixelSize before = size_.pixels();
    const window::PixelSize wanted = size_.pixels_for(points);
    if (wanted != before && request_size(wanted) && size_.pixels() == before) set_size(wanted);
}

/// A host may hide the window that holds the editor and never say so, and its timer goes on. So
/// frames run only while the window can be seen, and one that cannot counts as closed.
bool Editor::follow_viewability() noexcept {
    const bool viewable = guarded(false, [&] { return window_->is_viewable(); });
    if (!viewable)
        stop_frames();
    else if (!pacer_)
        pacer_.emplace();
    return viewable;
}

void Editor::stop_frames() noexcept {
    if (!pacer_) return;
    pacer_.reset();
    guarded([&] { state_.window_closed(); });
    surface_.reset(); // or it would remember a button as down
}

} // namespace tavrin
