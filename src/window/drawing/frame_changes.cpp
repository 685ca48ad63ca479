#include "window/drawing/frame_changes.h"

namespace tavrin::window {
namespace {

/// Beyond this share of changed tiles, cutting the frame into parts saves too little to pay.
constexpr std::size_t WHOLE_FROM_PERCENT = 70;

} // namespace

FrameChanges::Redraw FrameChanges::compare(const ImDrawData& frame) {
    areas_.clear();
    const FrameCheck::Passed passed = check_.check(frame);
    if (!passed.frame) return {};
    const ImDrawData& checked = *passed.frame;
    const PixelArea canvas = canvas_of(checked);
    if (canvas.empty()) return {};
    if (passed.repaired()) forget(); // what was left out may have been anywhere

    const TileGrid& changed = fingerprint_.compare(checked);
    const std::size_t count = changed.marked_count();
    if (count == 0) return {};
    if (!is_in_pixels(checked) || 100 * count >= WHOLE_FROM_PERCENT * changed.marked.size()) {
        areas_.push_back(canvas);
        return {areas_, &checked, &checked};
    }
    areas_ = marked_areas(changed);
    return {areas_, &part_.cut(checked, changed, areas_, fingerprint_), &checked};
}

} // namespace tavrin::window
