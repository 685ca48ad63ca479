/*
 * Computes the place of each panel by cutting the window from top to bottom: the header, four rows
 * of panels, then the bottom strip. Each row is then split from left to right by fractions that
 * add up to 1.
 */
#include "gui/panels/layout.h"

#include <initializer_list>

namespace tavrin::gui {
namespace {

constexpr float MARGIN = 6;
constexpr float GAP = 10;
constexpr float HEADER_HEIGHT = 46;
constexpr float STRIP_HEIGHT = 118;
constexpr float MIN_ROWS_HEIGHT = 500;

// Holds a reference, so that `split` writes straight into a member of the `Layout` being built.
struct Share {
    Rect& panel;
    float fraction;
};

/// Panels start on whole points, so that all that is measured from their corners is sharp.
Rect rounded(Rect rect) {
    return {std::round(rect.left), std::round(rect.top), std::round(rect.right),
            std::round(rect.bottom)};
}

void split(Rect row, std::initializer_list<Share> shares) {
    // The gaps come off before the fractions apply: three shares of a 1020 wide row divide 1000,
    // so 0.38 gets 380.
    const float width = row.width() - GAP * static_cast<float>(shares.size() - 1);
    for (const Share& share : shares)
        share.panel = rounded(row.cut_left(share.fraction * width, GAP));
}

} // namespace

Layout::Layout(Rect window) {
    Rect area = window.shrunk(MARGIN);
    // The five gaps follow the header and each of the four rows. Below the minimum height, the
    // rows keep their size and the strip runs past the window.
    const float rows_height =
        std::max(area.height() - HEADER_HEIGHT - STRIP_HEIGHT - 5 * GAP, MIN_ROWS_HEIGHT);
    // 784 is the sum of the four weights below, so a change to one of them must change it too.
    const auto row = [&](float weight) { return area.cut_top(weight / 784 * rows_height, GAP); };

    header = rounded(area.cut_top(HEADER_HEIGHT, GAP));
    split(row(196), {{osc1, 0.31F}, {osc23, 0.31F}, {mixer, 0.15F}, {master, 0.23F}});
    split(row(206), {{filter, 0.38F}, {filter_envelope, 0.31F}, {amp_envelope, 0.31F}});
    split(row(196), {{lfo1, 0.14F}, {lfo2, 0.14F}, {modulation, 0.30F}, {effects, 0.42F}});
    split(row(186), {{arpeggiator, 0.28F}, {oscilloscope, 0.36F}, {spectrum, 0.36F}});
    bottom_strip = rounded(area.cut_top(STRIP_HEIGHT));
    // Spans corners that the first `split` has set, so it has to come after it.
    piano = {osc1.left, osc1.top, mixer.right, mixer.bottom};
}

} // namespace tavrin::gui
