/*
 * Feeds known signals and published engine values to the editor's displays and checks what they
 * compute or show. The analyzer is tested by itself on a scope buffer; the other displays are read
 * back as text from the drawn screen. Pages then goes through the editor's panels at several
 * window sizes and looks at the place of each glyph, and the last test publishes extreme values to
 * see that drawing survives them.
 */
#include "gui/editor_rig.h"
#include "gui/graphs/plot.h"
#include "support/audio_files.h"

#include <imgui.h>

namespace tavrin::test {
namespace {

using namespace gui;
using namespace param;

void write_sine(ScopeRing& scope, double period, double amplitude) {
    const std::vector<double> wave = sine_wave(8191, period, amplitude);
    scope.write(std::vector<float>(wave.begin(), wave.end()));
}

/// Or a cutoff's marker would wander from under the pointer that drags it.
TEST(FrequencyAxis, IsTheCutoffKnobsScale) {
    for (const float norm : {0.0F, 0.3F, 0.5F, 1.0F}) {
        // Both directions are tied to the knobs: position_of undoes the scale of cutoff, and
        // frequency_at follows that of cutoff2.
        EXPECT_NEAR(position_of(PARAMS[cutoff].from_norm(norm)), norm, 1e-6) << norm;
        EXPECT_NEAR(frequency_at(norm), PARAMS[cutoff2].from_norm(norm), 0.01) << norm;
    }
}

TEST(Analyzer, SpectrumReadsFullScaleAsZeroAndFallsSlowly) {
    ScopeRing scope;
    Analyzer analyzer;
    // 100 whole cycles in 4096 samples put the tone into entry 100 of the spectrum.
    write_sine(scope, 4096.0 / 100, 1);
    analyzer.advance(scope, 0.1F);
    EXPECT_NEAR(analyzer.smoothed()[100], -48, 0.01); // 60 % of the way from -120
    // Rising does not go by elapsed time: these calls pass just 0.02 s in all, yet close the
    // remaining 48 dB.
    for (int i = 0; i < 20; ++i) analyzer.advance(scope, 0.001F);
    EXPECT_NEAR(analyzer.smoothed()[100], 0, 0.01);
    EXPECT_LT(analyzer.smoothed()[110], -80);

    scope.write(std::vector<float>(4096));
    for (int i = 0; i < 5; ++i) analyzer.advance(scope, 0.1F);
    EXPECT_NEAR(analyzer.smoothed()[100], -30, 0.05);
    EXPECT_NEAR(analyzer.peak()[100], -6, 0.05);
}

TEST(Analyzer, SweepStartsAtARisingZeroCrossing) {
    ScopeRing scope;
    Analyzer analyzer;
    write_sine(scope, 48.3, 0.5);
    analyzer.advance(scope, 0.1F);
    const Analyzer::Sweep sweep = analyzer.sweep();
    // The sweep starts within one sample after the crossing, where the wave has risen by at most
    // 0.5 * 2π / 48.3 = 0.065. Ages count back in time, so 12 less is a quarter period later; from
    // a falling crossing that would read -0.5.
    EXPECT_NEAR(analyzer.sample(sweep.start_age), 0.03, 0.035);
    EXPECT_NEAR(analyzer.sample(sweep.start_age - 12), 0.5, 0.01);
    EXPECT_NEAR(sweep.gain, 1.8, 0.01);
}

using Displays = OpenEditor;

TEST_F(Displays, OscilloscopeZoomsWithinLimitsAndFreezes) {
    const Point scope = layout.oscilloscope.center();
    write_sine(shared.scope, 48, 0.05);
    EXPECT_TRUE(shows("33.3 ms · auto ×8.0"));
    click(scope);
    // The quiet wave would need a gain of 18 to reach 0.9, so ×8.0 is the limit. This loud one
    // would read ×1.0 if it got through the freeze.
    write_sine(shared.scope, 48, 0.9);
    scroll(scope, 100);
    EXPECT_TRUE(shows("4.2 ms · auto ×8.0 · FROZEN"));
    scroll(scope, -100);
    EXPECT_TRUE(shows("113.8 ms"));
}

TEST_F(Displays, MeterHoldsAPeakAndThenShowsTheFallenLevel) {
    EXPECT_TRUE(shows("-inf", layout.master));
    shared.peak[1].store(0.75F);
    frame();
    // 0.75 is -2.5 dB. The peak still stands after these 1.4 s, and 0.1 s more ends the hold.
    for (int i = 0; i < 14; ++i) frame({}, 0.1);
    EXPECT_EQ(screen().find("-2.5", layout.master).value().color, YELLOW);
    frame({}, 0.1); // by now 104 dB down
    EXPECT_TRUE(shows("-inf", layout.master));
}

TEST_F(Displays, StatusStripAndKeysShowWhatTheEnginePublishes) {
    EXPECT_TRUE(shows("0/16"));
    // The voice limit goes with the engine: 16 becomes 64.
    shared.set_choice(engine, EngineKind::Sampler);
    shared.active_voices.store(7);
    shared.sample_rate.store(44100);
    shared.host_tempo.store(98);
    shared.cpu_load.store(0.701F);
    // Shown in hundredths and rounded: -13.7 becomes -14.
    shared.tuning_offsets[64].store(-0.137F);
    EXPECT_TRUE(shows("7/64"));
    EXPECT_TRUE(shows("44.1 kHz · 98 BPM"));
    EXPECT_EQ(screen().find("70.1%").value().color, RED);
    EXPECT_TRUE(shows("-14", layout.bottom_strip));
}

/// Every page of every panel, in a window of some size and scale.
class Pages : public EditorRig, public testing::WithParamInterface<std::pair<Size, float>> {
protected:
    void expect_legible(std::string_view page) {
        const Rect panels[] = {
            layout.header,          layout.piano,        layout.master,      layout.filter,
            layout.filter_envelope, layout.amp_envelope, layout.lfo1,        layout.lfo2,
            layout.modulation,      layout.effects,      layout.arpeggiator, layout.oscilloscope,
            layout.spectrum,        layout.bottom_strip};
        const std::vector<Screen::Glyph> glyphs = screen().glyphs();
        for (std::size_t i = 0; i < glyphs.size(); ++i) {
            const Rect rect = glyphs[i].rect;
            const auto holds = [&](Rect panel) {
                return panel.contains(rect.top_left()) && panel.contains({rect.right, rect.bottom});
            };
            const auto covers = [&](const Screen::Glyph& other) {
                return other.rect.contains(rect.center());
            };
            const bool missing = glyphs[i].character == U'□';
            const bool astray = std::ranges::none_of(panels, holds);
            // Compares the glyph's centre with the earlier glyphs except its direct predecessor:
            // for glyph 5 these are 0 to 3. The test of i comes first because i - 1 would wrap
            // around at 0.
            const bool covered = i > 1 && std::any_of(&glyphs[0], &glyphs[i - 1], covers);
            // Leaves this function at the first bad glyph, while the calling test goes on to its
            // next page.
            ASSERT_FALSE(missing || astray || covered)
                << page << " at " << rect.left << ", " << rect.top << ": missing " << missing
                << ", astray " << astray << ", covered " << covered;
        }
    }
};

TEST_P(Pages, NoTextIsMissingOutsideItsPanelOrOnTopOfOtherText) {
    open(GetParam().first, GetParam().second);
    expect_legible("defaults");
    // No word is cut short: these belong to the preset button, "Open…" and "Load .scl…".
    const Screen whole = screen();
    EXPECT_EQ(std::ranges::count(whole.glyphs(), U'…', &Screen::Glyph::character), 3);
    for (const ParamInfo& info : PARAMS) shared.set_plain(info.row, info.min);
    expect_legible("minima");
    // The engine keeps the minimum set above, so the tabs below are read with the other rows at
    // their maximum.
    for (const ParamInfo& info : PARAMS)
        if (info.row != engine) shared.set_plain(info.row, info.max);
    expect_legible("maxima");

    for (const char* tab : {"OSC 3", "FILTER 2", "MACROS", "ENV 3", "DRIVE", "CHORUS", "PHASER",
                            "FLANGE", "CRUSH", "DELAY", "EQ", "COMP", "OTT"}) {
        click(tab);
        // The pointer leaves so that nothing shown for hovering lies over the text.
        frame({window::PointerLeft{}});
        expect_legible(tab);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Pages,
                         testing::Values(std::pair{DEFAULT_SIZE, 1.0F}, std::pair{MIN_SIZE, 1.0F},
                                         std::pair{MIN_SIZE, 1.5F}));

TEST_F(Displays, NoWindowSizeOrPublishedValueUpsetsTheToolkit) {
    click("…", layout.header);
    for (const float wild : {NAN, INFINITY, -1e30F, 0.0F}) {
        for (auto* cell : {&shared.cutoff_hz, &shared.sample_rate, &shared.lfo_value[0],
                           &shared.lfo_phase[0], &shared.envelopes[0].level, &shared.peak[0],
                           &shared.pitch_bend, &shared.comp_gain_db, &shared.tuning_offsets[60]})
            cell->store(wild);
        shared.active_voices.store(1);
        shared.envelopes[0].stage.store(EnvStage::Decay);
        shared.scope.write(std::vector(5000, wild));
        // The default size comes last, so the text looked for after the loops is sought in an
        // ordinary window.
        for (const Size size : {Size{0, 0}, Size{300, 200}, Size{7680, 4320}, DEFAULT_SIZE}) {
            input.width = size.width;
            input.height = size.height;
            frame({}, 0);
        }
    }
    EXPECT_TRUE(shows("POLYPHONIC SYNTHESIZER"));
    // ImGui's current context is global, so one left set after a frame would be picked up by other
    // ImGui code sharing it.
    EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
}

} // namespace
} // namespace tavrin::test
