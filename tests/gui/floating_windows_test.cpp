#include "gui/editor_rig.h"

#include <fmt/format.h>

namespace tavrin::test {
namespace {

using namespace gui;

enum class Kind : std::uint8_t { Browser, EnlargedBrowser, SaveDialog };

/// A window, the scale, and whether it opens before the editor shrinks or after. The enlarged
/// browser has been dragged by its corner as far as it goes.
using Opening = std::tuple<Kind, float, bool>;

constexpr Rect SHRUNK = Rect::at({}, MIN_SIZE);

class FloatingWindows : public EditorRig, public testing::WithParamInterface<Opening> {
protected:
    Kind kind() const { return std::get<0>(GetParam()); }
    const char* title() const { return kind() == Kind::SaveDialog ? "Save Preset" : "Presets"; }

    /// Its body, in the frame in which it is open.
    Rect open_window() {
        click(kind() == Kind::SaveDialog ? "Save" : "…", layout.header);
        if (kind() == Kind::EnlargedBrowser) {
            const Rect body = body_seen();
            drag(Point{body.right, body.bottom} - Point{8, 8}, {3000, 3000});
        }
        return body_seen();
    }

    /// In the last frame drawn.
    Rect body_seen() {
        const std::optional<Rect> body = seen().window(title());
        if (!body) throw std::runtime_error(std::string("not open: ") + title());
        return *body;
    }
};

bool holds(Rect outer, Rect inner) {
    return outer.contains(inner.top_left()) && outer.contains({inner.right, inner.bottom});
}

TEST_P(FloatingWindows, LieWhollyInsideAShrunkenEditor) {
    const auto [_, scale, opened_first] = GetParam();
    open(DEFAULT_SIZE, scale);
    const Rect before = opened_first ? open_window() : Rect{};
    resize(MIN_SIZE);
    const Rect after = opened_first ? body_seen() : open_window();
    frame();

    for (const Rect body : {after, body_seen()})
        EXPECT_TRUE(holds(SHRUNK, body))
            << body.left << ", " << body.top << " to " << body.right << ", " << body.bottom;
    if (opened_first && before.width() < MIN_SIZE.width && before.height() < MIN_SIZE.height) {
        // It would fit as it is, so it is only moved.
        EXPECT_NEAR(after.width(), before.width(), 0.5F);
        EXPECT_NEAR(after.height(), before.height(), 0.5F);
    }
}

std::string name_of(const testing::TestParamInfo<Opening>& info) {
    const auto [kind, scale, opened_first] = info.param;
    const char* const names[] = {"Browser", "EnlargedBrowser", "SaveDialog"};
    return fmt::format("{}AtScale{}{}", names[static_cast<int>(kind)], scale,
                       opened_first ? "OpenedFirst" : "OpenedAfter");
}

INSTANTIATE_TEST_SUITE_P(, FloatingWindows,
                         testing::Combine(testing::Values(Kind::Browser, Kind::EnlargedBrowser,
                                                          Kind::SaveDialog),
                                          testing::Values(1.0F, 2.0F), testing::Bool()),
                         name_of);

} // namespace
} // namespace tavrin::test
