/*
 * Hands the editor several events at once, in frames a quarter of a second apart, and checks that
 * it goes by the order and the times of the events and not by when a frame is drawn. Tests that
 * depend on a time give it with the event; the others rely on the order in the list.
 */
#include "gui/editor_rig.h"

namespace tavrin::test {
namespace {

using namespace gui;
using namespace window;
using testing::ElementsAre;
using InputTiming = OpenEditor;

/// As slow as the editor gets in a host on a virtual screen, where all of a user's gesture may
/// fall between two frames.
constexpr double FRAME = 0.25;

TEST_F(InputTiming, ANotchTurnsTheKnobUnderThePointerThen) {
    const Point reso = knob("Reso", layout.filter);
    const Point cutoff = knob("Cutoff", layout.filter);
    const float reso_before = value(param::reso);
    const float cutoff_before = value(param::cutoff);
    // The notch lies between two moves, so it belongs to Reso, though the pointer is over Cutoff
    // by the time the frame is drawn.
    frame({PointerMoved{reso.x, reso.y}, Scrolled{0, 1}, PointerMoved{cutoff.x, cutoff.y}}, FRAME);
    frame({}, FRAME);
    EXPECT_GT(value(param::reso), reso_before);
    EXPECT_EQ(value(param::cutoff), cutoff_before);
}

TEST_F(InputTiming, AKeyTappedBetweenFramesStillPlaysItsNote) {
    // A press and a release in one frame start the note in this frame and end it in the next, so
    // it does not vanish.
    frame({KeyChanged{Key{'a'}, true}, KeyChanged{Key{'a'}, false}}, FRAME);
    EXPECT_THAT(sent(), ElementsAre(Event::note_on(60, KEY_VELOCITY)));
    frame({}, FRAME);
    EXPECT_THAT(sent(), ElementsAre(Event::note_off(60)));
}

TEST_F(InputTiming, AKeyHeldOverFramesEndsItsNoteInTheFrameOfItsRelease) {
    frame({KeyChanged{Key{'a'}, true}}, FRAME);
    EXPECT_THAT(sent(), ElementsAre(Event::note_on(60, KEY_VELOCITY)));
    frame({KeyChanged{Key{'a'}, false}}, FRAME);
    EXPECT_THAT(sent(), ElementsAre(Event::note_off(60)));
}

// The pointer crosses the editor and comes to rest on a knob, all between two frames.
TEST_F(InputTiming, ATooltipWaitsHalfASecondFromWhenThePointerCameToRest) {
    const Point at = knob("Reso", layout.filter);
    const std::string_view hint = "Drag · Shift=fine · Double-click=reset";
    const double start = input.time;
    frame({{PointerMoved{0, 0}, start + 0.01}, {PointerMoved{at.x, at.y}, start + 0.2}}, FRAME);
    // The pointer rests from 0.2 s on. This frame is at 0.25 + 0.35 = 0.6 s and shows() adds 1/60
    // s, which makes a wait of 0.62 - 0.2 = 0.42 s.
    frame({}, 0.35);
    EXPECT_FALSE(shows(hint)) << "0.42 s after it came to rest, 0.6 s after it set out";
    frame({}, 0.1);
    EXPECT_TRUE(shows(hint)) << "0.53 s after it came to rest, 0.48 s after the frame";
}

TEST_F(InputTiming, TwoClicksCloseTogetherAreADoubleClickHoweverFarApartTheirFramesAre) {
    const Point at = knob("Cutoff", layout.filter);
    const auto click_at = [&](double time) {
        constexpr double HELD = 0.005;
        return std::vector<InputEvent>{{PointerMoved{at.x, at.y}, time},
                                       {ButtonChanged{Button::Left, true}, time},
                                       {ButtonChanged{Button::Left, false}, time + HELD}};
    };
    shared.set_plain(param::cutoff, 123);
    const double start = input.time;
    // The frames are at 0.25, 0.5 and 0.75 s, so the two clicks are drawn 0.5 s apart but made
    // 0.51 - 0.24 = 0.27 s apart.
    frame(click_at(start + 0.24), FRAME);
    frame({}, FRAME);
    frame(click_at(start + 0.51), FRAME); // 0.27 s after the first, two frames later
    EXPECT_EQ(value(param::cutoff), 2400);
}

} // namespace
} // namespace tavrin::test
