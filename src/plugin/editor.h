#pragma once

#include "plugin/editor_size.h"
#include "plugin/editor_state.h"
#include "plugin/frame_pacer.h"
#include "window/child_window.h"

#include <functional>
#include <memory>
#include <optional>

namespace tavrin {

/// One instance's editor in a window of the host's, whichever interface the host speaks. All of
/// it is on the host's main thread, where both interfaces put the editor and its timer. Nothing
/// here throws; a failure is logged.
class Editor {
public:
    /// How often the host's timer should call `frame`.
    static constexpr unsigned FRAME_MILLISECONDS = 16;

    /// Asks the host to give its window a new size, and tells whether it agrees. It may call
    /// `set_size` before it answers, later, or never.
    using SizeRequest = std::function<bool(window::PixelSize)>;

    Editor(Shared& shared, TavrinParams& params, BankLoader& bank);

    /// False without a display or OpenGL, or if it is open already.
    bool open(window::NativeHandle parent) noexcept;
    void close() noexcept;
    bool is_open() const { return window_ != nullptr; }

    /// A window is shown when it opens. While it is hidden, or cannot be seen for any other
    /// reason, the editor counts as closed.
    void set_visible(bool visible) noexcept;

    /// Both hold from one opening to the next, and may be set while the editor is closed.
    const EditorSize& size() const { return size_; }
    void set_size(window::PixelSize wanted) noexcept;
    bool set_scale(double factor, const SizeRequest& request_size) noexcept;

    /// One tick of the timer. It does nothing while the thread is needed for the host.
    void frame(const SizeRequest& request_size) noexcept;

private:
    std::optional<gui::Size> draw();
    void resize_by_handle(gui::Size points, const SizeRequest& request_size);
    bool follow_viewability() noexcept;
    void stop_frames() noexcept;

    EditorState state_;
    EditorSize size_;
    std::unique_ptr<window::ChildWindow> window_;
    std::unique_ptr<gui::Surface> surface_; ///< Made by the first frame at each scale.
    std::optional<FramePacer> pacer_;       ///< While the window can be seen.
};

} // namespace tavrin
