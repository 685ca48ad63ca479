#pragma once

#include "gui/toolkit/fonts.h"
#include "gui/toolkit/geometry.h"
#include "gui/toolkit/mesh_memo.h"
#include "window/input.h"

#include <memory>
#include <optional>

struct ImDrawData;
struct ImFontAtlas;
struct ImGuiContext;

namespace tavrin::gui {

class SynthApp;

inline constexpr Size DEFAULT_SIZE{1460, 960};
inline constexpr Size MIN_SIZE{1240, 820};

/// Turns the input of one open window into triangles. It knows no window system and no graphics
/// library, and leaves the toolkit's current context as it found it.
class Surface {
public:
    struct Frame {
        ImDrawData* draw_data = nullptr;    ///< In pixels. Valid until the next frame.
        std::optional<Size> requested_size; ///< In points, while the corner handle is dragged.
    };

    /// `scale` is in pixels for each point. Rasterises the fonts, which takes a moment.
    explicit Surface(float scale);

    /// The texture that the frames refer to, for the renderer to load before the first.
    ImFontAtlas& atlas() const;

    Frame frame(SynthApp& app, const window::FrameInput& input);

private:
    struct ContextDeleter {
        void operator()(ImGuiContext* context) const;
    };

    /// With the toolkit's clock at `time`, or a little after the last frame if that is later.
    Frame draw(SynthApp& app, const window::FrameInput& input, double time);

    std::unique_ptr<ImGuiContext, ContextDeleter> context_;
    Fonts fonts_;
    MeshMemo memo_;
    double time_ = 0; ///< The toolkit's, on the clock of `FrameInput::time`.
};

} // namespace tavrin::gui
