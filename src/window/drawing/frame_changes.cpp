#include "window/drawing/frame_changes.h"

namespace tavrin::window {
namespace {

/// Beyond this share of changed tiles, cutting the frame into parts saves too little to pay.
constexpr std::size_t WHOLE_FROM_PERCENT = 70;

} // namespace

FrameChanges::Redraw FrameChanges::compare(const ImDrawData& frame) {
    const PixelArea canvas = canvas_of(frame);
    areas_.clear();
    if (canvas.empty()) return {};
    const TileGrid& changed = fingerprint_.compare(frame);
    const std::size_t count = changed.marked_count();
    if (count == 0) return {};
    if (!is_in_pixels(frame) || 100 * count >= WHOLE_FROM_PERCENT * changed.marked.size()) {
        areas_.push_back(canvas);
        return {areas_, &frame};
    }
    areas_ = marked_areas(changed);
    return {areas_, &part_.cut(frame, changed, areas_, fingerprint_)};
}

} // namespace tavrin::window
