/*
 * Drives a complete editor through a simulated pointer and checks which parameter values change.
 * Controls are found by the text they show or by geometry worked out from the layout, and the
 * outcome is read from the shared values. Several tests compare a snapshot of the whole set, so a
 * gesture that touches a second row fails too. Within a test, each gesture starts from what the
 * last one left.
 */
#include "gui/editor_rig.h"
#include "gui/widgets/mod_reach.h"

namespace tavrin::test {
namespace {

using namespace gui;
using namespace param;
using testing::ElementsAre;
using Controls = OpenEditor;

constexpr window::Modifiers SHIFT{.shift = true};

TEST_F(Controls, KnobFollowsDragsTheWheelAndADoubleClick) {
    const Point at = knob("Reso", layout.filter);
    // Vertical travel counts 0.0055 a point and sideways half of that: 100 up add 0.55, then 100
    // left take 0.275, from 0.80 to 0.525.
    drag(at, {0, -100});
    EXPECT_NEAR(value(reso), 0.80, 1e-4);
    drag(at, {-100, 0});
    EXPECT_NEAR(value(reso), 0.525, 1e-4);
    // Shift stays held for the next drag, which then counts 0.0012 a point: 0.525 - 0.12 = 0.405.
    frame({SHIFT});
    drag(at, {0, 100});
    EXPECT_NEAR(value(reso), 0.405, 1e-4);
    scroll(at, 1);
    EXPECT_NEAR(value(reso), 0.465, 1e-4);

    rest_on(at + Point{1, 0});
    EXPECT_TRUE(shows("Drag · Shift=fine · Double-click=reset"));

    shared.set_plain(cutoff, 123);
    click(knob("Cutoff", layout.filter));
    EXPECT_EQ(value(cutoff), 123);
    double_click(knob("Cutoff", layout.filter));
    EXPECT_EQ(value(cutoff), 2400);
}

TEST_F(Controls, SteppedKnobGathersSmallMovementsAndScrollsByOneStep) {
    const Point at = knob("Octave", layout.osc1);
    press(at);
    // A move of 2 points is too small for a whole step, so the knob has to carry the remainder
    // over until the movements add up.
    for (float up = 2; up <= 60; up += 2) move(at - Point{0, up});
    release();
    EXPECT_EQ(value(osc1_oct), 2);
    scroll(at, -5);
    EXPECT_EQ(value(osc1_oct), 1);
}

TEST_F(Controls, TwoKnobsOfOneRowDoNotBothTurn) {
    drag(knob("Amount", layout.filter_envelope), {0, 20});
    // If the row's other knob followed the same drag, the fall would be 0.44 instead of 0.22.
    EXPECT_NEAR(value(filt_env_amt), 0.35 - 2 * 0.11, 1e-4);
}

TEST_F(Controls, ClicksReachTheirRowsAndNoOthers) {
    struct Case {
        Rect Layout::*panel;
        std::vector<std::string_view> clicks;
        ParamId row;
        float result;
    };
    const Case cases[] = {
        {&Layout::osc1, {"PLS"}, osc1_wave, 3},
        {&Layout::osc23, {"OSC 3", "SYNC"}, osc3_sync, 1},
        {&Layout::osc23, {"Off", "Bend"}, osc3_warp, 2},
        {&Layout::mixer, {"SUB SIN"}, sub_wave, 1},
        {&Layout::master, {"LEGATO"}, voice_mode, 2},
        {&Layout::filter, {"F2"}, filt2_on, 1},
        {&Layout::filter, {"PAR"}, filt_routing, 1},
        {&Layout::lfo2, {"RETRIG"}, lfo2_retrig, 1},
        {&Layout::effects, {"DELAY", "PING-PONG"}, delay_ping, 0},
        {&Layout::arpeggiator, {"CHORD"}, arp_mode, 5},
        {&Layout::master, {"MODELED"}, engine, 1},
        {&Layout::master, {"POLY"}, voice_mode, 2}, // inert with a piano
        {&Layout::lfo1, {"SAW"}, lfo1_shape, 2},    // dimmed, but usable
    };
    // The cases build on each other: LEGATO leaves voice_mode at 2 and MODELED brings in the
    // piano, so the later POLY must leave that 2 alone. Where a case has two clicks, the first
    // opens the tab or list that holds the second.
    for (const Case& test : cases) {
        ParamValues expected = shared.snapshot();
        expected[test.row] = test.result;
        for (const std::string_view text : test.clicks) click(text, layout.*test.panel);
        EXPECT_EQ(shared.snapshot(), expected) << test.clicks.back();
    }
}

TEST_F(Controls, AClickBesideADropDownOnlyClosesIt) {
    click("12-TET");
    ASSERT_TRUE(shows("Uşşak"));
    click("MONO");
    EXPECT_FALSE(shows("Uşşak"));
    EXPECT_EQ(shared.snapshot(), ParamValues::defaults());
}

TEST_F(Controls, TheLongestDropDownShowsItsLastEntry) {
    click("Pitch", layout.modulation);
    click("Filt Bal");
    EXPECT_EQ(shared.choice<ModDest>(m1_dst), ModDest::FilterBalance);
}

TEST_F(Controls, FilterGraphMovesTheSelectedFilterAlongItsAxes) {
    // The subtracted margins leave the plot inside the panel. A third of its width is a factor of
    // 10, so 3000 is reached from 300; half its height is 0.5, from 0.15 to 0.65.
    const Size graph{layout.filter.width() - 186, layout.filter.height() - 66};
    const Point at = layout.filter.top_left() + Point{100, 120};
    click("FILTER 2");
    drag(at, {graph.width / 3, -graph.height / 2});
    EXPECT_NEAR(value(cutoff2), 3000, 1); // a third of three decades
    EXPECT_NEAR(value(reso2), 0.65, 1e-4);
    double_click(at);
    EXPECT_EQ(shared.snapshot(), ParamValues::defaults());
}

TEST_F(Controls, EnvelopeHandlesAreGrabbedOnlyFromNearby) {
    const Rect panel = layout.amp_envelope;
    const Rect plot{panel.left + 18, panel.top + 40, panel.right - 18, panel.bottom - 84};
    const float sweep = 0.27F * plot.width();
    shared.set_plain(a_attack, 0.01F); // a quarter of the way
    shared.set_plain(a_decay, 0.1F);   // half
    // A quarter for the attack and a half for the decay put the handle at 0.75 of the sweep. A
    // quarter down from the top is a sustain of 0.75.
    const Point decay_end{plot.left + 0.75F * sweep, plot.y_at(0.25F)};

    const ParamValues before = shared.snapshot();
    drag(decay_end + Point{0, 29}, {30, -30});
    EXPECT_EQ(shared.snapshot(), before);

    // 20 points away is within reach, where 29 was not. A quarter of the sweep is a factor of 10,
    // taking the decay from 0.1 to 1. The movement counts from the grab, so the 20 points do not
    // enter the sustain.
    drag(decay_end + Point{0, 20}, {sweep / 4, plot.height() / 2});
    EXPECT_NEAR(value(a_decay), 1, 0.09);
    EXPECT_NEAR(value(a_sustain), 0.25, 0.02);
    EXPECT_EQ(value(a_attack), 0.01F);
}

TEST_F(Controls, LfoStepsAreDrawnOnlyInTheDrawShape) {
    const Rect panel = layout.lfo1;
    const Rect plot{panel.left + 16, panel.top + 65, panel.right - 16, panel.bottom - 81};
    const auto step = [&](float index, float level) {
        return Point{plot.x_at((index + 0.5F) / 16), plot.y_of_signal(level)};
    };
    click(step(2, -0.5F));
    EXPECT_EQ(shared.snapshot(), ParamValues::defaults());

    click("DRAW", panel);
    click(step(2, -0.5F));
    EXPECT_NEAR(value(lfo1_p2), -0.5, 0.06); // the pointer is on whole pixels
    // Level 1.2 lies above the range and is held at 1. Step 13 is merely crossed on the way from
    // 11 to 15, so the stroke has to fill the steps between its ends.
    drag(step(11, 1.2F), step(15, 1.2F) - step(11, 1.2F));
    EXPECT_EQ(value(lfo1_p13), 1);
    EXPECT_EQ(value(lfo1_p15), 1);
    double_click(step(2, -0.5F));
    EXPECT_EQ(value(lfo1_p2), 0);
}

TEST_F(Controls, MatrixScrollsToItsLastSlotWhoseBarSpansTheRange) {
    const Rect panel = layout.modulation;
    const float bar_width = 0.26F * (panel.width() - 68);
    // Measured from the panel's bottom, so it meets the last slot's bar once the list is scrolled
    // to its end. The bar's width stands for 2, from -1 to 1, so a quarter is 0.5. With Shift,
    // half the width counts 0.2 instead of 1.
    const Point last_bar{panel.right - 60, panel.bottom - 18};
    scroll(panel.center(), -10);
    drag(last_bar, {bar_width / 4, 0});
    EXPECT_NEAR(value(m8_amt), 0.5, 0.02);
    frame({SHIFT});
    drag(last_bar, {-bar_width / 2, 0});
    EXPECT_NEAR(value(m8_amt), 0.3, 0.02);
    double_click(last_bar);
    EXPECT_EQ(value(m8_amt), 0);
}

TEST_F(Controls, ModulationIsShownOnKnobsAndUnderMacros) {
    const auto route = [&](std::size_t slot, ModSource source, ModDest dest, float amount) {
        shared.set_choice(MOD_SLOT_ROWS[slot].src, source);
        shared.set_choice(MOD_SLOT_ROWS[slot].dst, dest);
        shared.set_plain(MOD_SLOT_ROWS[slot].amt, amount);
    };
    route(0, ModSource::Lfo1, ModDest::Cutoff, 0.3F);
    route(3, ModSource::Macro2, ModDest::Cutoff, -0.4F);
    // An amount of 0 gives the knob no reach, yet the macro still lists this destination.
    route(7, ModSource::Macro2, ModDest::Reso, 0);

    // The LFO swings both ways and the macro pulls down: 0.3 up, and -0.3 - 0.4 = -0.7 down, times
    // the same factor.
    EXPECT_NEAR(mod_reach(shared, cutoff).value().up, 0.3 * 0.501672, 1e-6);
    EXPECT_NEAR(mod_reach(shared, cutoff).value().down, -0.7 * 0.501672, 1e-6);
    EXPECT_FALSE(mod_reach(shared, reso));
    click("MACROS");
    EXPECT_TRUE(shows("Cutoff, Reso", layout.modulation));

    shared.set_choice(engine, EngineKind::ModeledPiano);
    EXPECT_FALSE(mod_reach(shared, cutoff));
}

TEST_F(Controls, EffectsAreMovedByDragAndButtonAndSwitchedByTheirLamp) {
    using enum FxKind;
    const Rect chips = layout.effects.shrunk(10, 32).cut_top(22);
    const auto chip = [&](std::size_t slot) { return chips.column(slot, FX_COUNT, 4); };
    const auto order = [&] { return fx_order(shared.snapshot()); };

    click({chip(0).left + 8, chips.center().y});
    EXPECT_EQ(value(dist_on), 1);
    EXPECT_TRUE(shows("Predelay")); // the reverb is still the one selected

    // Phaser goes from slot 2 to slot 7 and the chips between close up by one. The drag also
    // selects it, so the buttons below move it.
    drag(chip(2).center(), chip(7).center() - chip(2).center());
    EXPECT_THAT(order(),
                ElementsAre(Drive, Crusher, Flanger, Chorus, Delay, Reverb, Eq, Phaser, Ott, Comp));
    click(">", layout.effects);
    EXPECT_THAT(order(),
                ElementsAre(Drive, Crusher, Flanger, Chorus, Delay, Reverb, Eq, Ott, Phaser, Comp));

    drag(chip(8).center(), {-700, 200}); // dropped far outside the row
    click("<", layout.effects);          // now disabled
    EXPECT_THAT(order(),
                ElementsAre(Phaser, Drive, Crusher, Flanger, Chorus, Delay, Reverb, Eq, Ott, Comp));
}

TEST_F(Controls, CornerHandleAsksForASizeNoSmallerThanTheLeast) {
    press({1455, 955});
    // 100 more across give 1560 from 1460. Taking 455 off the height would go below the least, so
    // 820 is asked for.
    move({1555, 500});
    ASSERT_TRUE(last_frame.requested_size);
    EXPECT_EQ(last_frame.requested_size->width, 1560);
    EXPECT_EQ(last_frame.requested_size->height, 820);
    release();
    EXPECT_FALSE(last_frame.requested_size);
}

} // namespace
} // namespace tavrin::test
