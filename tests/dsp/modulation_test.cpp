/*
 * Measures envelopes, LFOs and the modulation matrix, partly on their own and partly through a
 * playing synth. Many checks read values that the synth publishes while it renders, so a frame
 * must be rendered before a change can be seen. The tests of destinations work on sound instead: a
 * knob moved by modulation must sound like the same knob turned by hand.
 */
#include "bare_synth.h"
#include "dsp/env/env.h"
#include "dsp/env/env_curve.h"
#include "dsp/env/lfo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavrin::test {
namespace {

using namespace param;

/// Seconds until the amplitude envelope has left the stage it is in.
double stage_length(BareSynth& synth, EnvStage stage) {
    int frames = 0;
    // One frame is rendered before the stage is first read, because a press or a lift just sent
    // shows only once the engine has run. The limit of one second ends the loop if the stage never
    // changes.
    do {
        synth.render_frames(1);
        ++frames;
    } while (synth.shared.envelopes[AMP_ENV].stage.load() == stage && frames < RATE);
    return frames / RATE;
}

TEST(Envelope, StagesTakeTheirTimes) {
    BareSynth synth({{a_attack, 0.02}, {a_decay, 0.03}, {a_sustain, 0.5}, {a_release, 0.05}});
    // A fall aims 0.0001 past its goal, so covering the whole range takes ln(10001) time constants
    // and covering half of it takes ln(5001). The ratio is about 0.925, which makes the decay 27.7
    // ms instead of 30 and the release 46.2 ms instead of 50.
    const double from_half = std::log(5001) / std::log(10001);
    synth.press(60);
    EXPECT_NEAR(stage_length(synth, EnvStage::Attack), 0.02, 1e-4);
    EXPECT_NEAR(stage_length(synth, EnvStage::Decay), 0.03 * from_half, 3e-4);
    EXPECT_NEAR(peak(synth.listen()), UNIT * 0.5, 1e-4);

    synth.lift(60);
    EXPECT_NEAR(stage_length(synth, EnvStage::Release), 0.05 * from_half, 1e-4);
    // Reaching the end of the release must free the voice, not just make it quiet.
    EXPECT_EQ(synth.shared.active_voices.load(), 0U);
    EXPECT_EQ(peak(synth.listen()), 0);
}

TEST(Envelope, ARestartRisesFromTheCurrentLevel) {
    BareSynth synth({{a_attack, 0.02}, {a_decay, 0.001}, {a_sustain, 0.5}});
    synth.press(60);
    synth.listen();
    synth.press(60);
    // The attack heads for 1.3 and stops at 1. From 0 the distance shrinks from 1.3 to 0.3, from
    // the sustained 0.5 it shrinks from 0.8 to 0.3, which takes 0.669 of the time, or 13.4 ms. A
    // restart from 0 would take the full 20 ms.
    EXPECT_NEAR(stage_length(synth, EnvStage::Attack),
                0.02 * std::log(0.8 / 0.3) / std::log(1.3 / 0.3), 1e-4);
}

/// The editor draws the envelope in closed form: the engine's steps must land on that curve.
TEST(Envelope, StepsAlongTheCurveThatTheEditorDraws) {
    // At 1000 Hz a stage of 0.5 s is 500 steps, so step 250 is compared with the curve at 0.5.
    constexpr float RATE_HZ = 1000, SECONDS = 0.5F, STEPS = RATE_HZ * SECONDS;
    constexpr float SUSTAIN = 0.4F;
    ParamValues p = ParamValues::defaults();
    const EnvRows& rows = ENV_ROWS[AMP_ENV];
    p[rows.attack] = p[rows.decay] = p[rows.release] = SECONDS;
    p[rows.sustain] = SUSTAIN;
    const EnvCoefs coefs = EnvCoefs::from_params(p, rows, RATE_HZ);

    Env env;
    const auto stage = [&](EnvStage running, auto curve) {
        // An ASSERT leaves only this lambda, so after a failure the test goes on with the next
        // stage.
        ASSERT_EQ(env.stage(0), running);
        for (float steps = 1; env.stage(0) == running && steps < 2 * STEPS; ++steps) {
            Floats level;
            env.render(coefs, {&level, 1});
            // The frame that ends a stage is left out, since its level may no longer lie on this
            // stage's curve.
            if (env.stage(0) == running) {
                ASSERT_NEAR(level[0], curve(steps / STEPS), 2e-5) << steps;
            }
        }
    };
    env.attack(0);
    stage(EnvStage::Attack, env_curve::attack_level);
    stage(EnvStage::Decay, [&](float t) { return env_curve::fall_level(1, SUSTAIN, t); });
    // The loop above ran until the decay was over, so the release starts at SUSTAIN, the level
    // from which its curve is drawn.
    env.release(0);
    stage(EnvStage::Release, [&](float t) { return env_curve::fall_level(SUSTAIN, 0, t); });
    EXPECT_EQ(env.stage(0), EnvStage::Idle);
}

TEST(Lfo, Shapes) {
    using enum LfoShape;
    LfoSteps drawn{.steps = {1, -0.5F}};
    // The last step is set so that smoothing can be seen to wrap: at phase 0 the value is halfway
    // between the last step, 0.5, and the first, 1, hence 0.75. Smoothed steps keep their own
    // value at their middle. A third of the way from step 0 to step 1 a cosine blend weighs the
    // second by 0.25, giving 1 - 1.5 * 0.25 = 0.625.
    drawn.steps.back() = 0.5F;
    const struct {
        LfoShape shape;
        bool smooth;
        float phase, value;
    } cases[] = {
        {Sine, false, 1.0F / 12, 0.5F},
        {Tri, false, 0.625F, -0.5F},
        {Tri, false, 0.875F, -0.5F},
        {Saw, false, 0.25F, 0.5F},
        {Square, false, 0.5F, -1},
        {Draw, false, 0.99999F, 0.5F},
        {Draw, true, 0, 0.75F},
        {Draw, true, 1.5F / 16, -0.5F},
        {Draw, true, (0.5F + 1.0F / 3) / 16, 0.625F},
    };
    LfoState state(1);
    for (const auto& [shape, smooth, phase, value] : cases) {
        state.phase = phase;
        drawn.smooth = smooth;
        EXPECT_NEAR(Lfo::value(state, shape, drawn), value, 1e-6) << phase;
    }
}

TEST(Lfo, SyncsToTheHostsTempoAndRestartsWithTheNote) {
    BareSynth synth({{lfo1_sync, true}, {lfo1_retrig, true}, {tempo, 60}, {lfo2_rate, 0.5}});
    synth.press(60);
    synth.render(0.25);
    EXPECT_NEAR(synth.shared.lfo_phase[0].load(), 0.25, 1e-4);
    // The second LFO is not restarted by the key, so it also counts the 0.2 s that had passed
    // before it.
    EXPECT_NEAR(synth.shared.lfo_phase[1].load(), 0.5 * (0.2 + 0.25), 1e-4);
    synth.shared.host_tempo.store(120);
    synth.render(0.25);
    // At tempo 60 the first quarter second covers a quarter of a cycle, and at 120 the second
    // covers half of one. The phase is then 0.75, where a sine is at -1; a tempo read only at the
    // start would give 0.5 and a value of 0.
    EXPECT_NEAR(synth.shared.lfo_value[0].load(), -1, 1e-4);
}

TEST(ModMatrix, SumsSourceTimesViaTimesAmount) {
    using enum ModSource;
    // The value that each source must have under the settings below. Key 72 gives 12 / 48 = 0.25.
    // The square LFO takes 50 s for a cycle and so stays at 1, which makes Lfo1Wheel equal to the
    // wheel's 0.3.
    const std::pair<ModSource, double> sources[] = {
        {None, 0},       {Lfo1, 1},       {FiltEnv, 0.2},    {AmpEnv, 1},
        {Velocity, 0.6}, {ModWheel, 0.3}, {Key, 0.25},       {Lfo1Wheel, 0.3},
        {Env3, 0.7},     {Macro3, 0.9},   {Aftertouch, 0.4},
    };
    for (const auto& [source, value] : sources) {
        BareSynth synth({{m2_src, source},
                         {m2_dst, ModDest::Reso2},
                         {m2_amt, 0.5},
                         {m8_src, Velocity},
                         {m8_via, source},
                         {m8_dst, ModDest::Reso2},
                         {m8_amt, -0.25},
                         {lfo1_shape, LfoShape::Square},
                         {lfo1_rate, 0.02},
                         {macro3, 0.9},
                         {f_decay, 0.001},
                         {e3_attack, 0.001},
                         {e3_decay, 0.001},
                         {e3_sustain, 0.7}});
        synth.send(Event::mod_wheel(0.3F));
        synth.send(Event::aftertouch(0.4F));
        synth.press(72, 0.6F);
        synth.render(0.05);
        // Two slots add up on one destination. For the wheel that is 0.5 * 0.3 - 0.25 * 0.6 * 0.3
        // = 0.105. None counts as 0 when it is the source but as 1 when it is the via, so an empty
        // via leaves its slot at full strength.
        EXPECT_NEAR(synth.shared.mod_amounts[static_cast<std::size_t>(ModDest::Reso2)].load(),
                    0.5 * value - 0.25 * 0.6 * (source == None ? 1 : value), 1e-6)
            << static_cast<int>(source);
    }
}

TEST(ModMatrix, EachDestinationMovesItsKnob) {
    using enum ModDest;
    // Each knob value is where an amount of 0.25 at full velocity must take that destination. For
    // pitch this is 0.25 * 24 = 6 semitones, for a pulse width 0.5 + 0.25 * 0.45, and the two
    // cutoffs lie 1.25 octaves above 2400 and 300 Hz.
    const struct {
        ModDest dest;
        ParamId knob;
        float turned_to;
    } cases[] = {
        {Osc1Pitch, osc1_semi, 6},
        {Osc2Pitch, osc2_semi, 6},
        {Osc3Pitch, osc3_semi, 6},
        {Osc1Pw, osc1_pw, 0.6125F},
        {Osc2Pw, osc2_pw, 0.6125F},
        {Osc1Level, osc1_level, 0.75F},
        {Osc2Level, osc2_level, 0.75F},
        {Osc3Level, osc3_level, 0.75F},
        {Osc3Wt, osc3_wtpos, 0.25F},
        {Osc1Warp, osc1_warp_amt, 0.25F},
        {Osc2Warp, osc2_warp_amt, 0.25F},
        {Osc3Warp, osc3_warp_amt, 0.25F},
        {Fm21, osc1_fm, 0.25F},
        {Fm32, osc2_fm, 0.25F},
        {SubLevel, sub_level, 0.25F},
        {NoiseLevel, noise_level, 0.25F},
        {RingLevel, ring_mod, 0.25F},
        {Drive, drive, 0.25F},
        {Detune, osc1_detune, 0.45F},
        {Cutoff, cutoff, 5708.194F},
        {Cutoff2, cutoff2, 713.5243F},
        {Reso, reso, 0.25F},
        {Reso2, reso2, 0.4F},
        {EnvAmount, filt_env_amt, 0.25F},
        {FilterBalance, filt_balance, 0.75F},
    };
    const auto play = [](std::vector<Setting> settings) {
        // Put in front of the caller's settings so that a turned knob, such as a level of 0.75,
        // overrides the 0.5 given here. The common patch has warps, a pulse, a wavetable and a
        // second filter running, because a destination that does nothing audible would match
        // without proving anything.
        settings.insert(settings.begin(), {{osc1_wave, Waveform::Pulse},
                                           {osc3_wave, Waveform::Wavetable},
                                           {osc1_uni, 2},
                                           {osc1_level, 0.5},
                                           {osc2_level, 0.5},
                                           {osc3_level, 0.5},
                                           {osc1_warp, Warp::Bend},
                                           {osc2_warp, Warp::Bend},
                                           {osc3_warp, Warp::Bend},
                                           {filt_type, FilterType::Lp12},
                                           {filt2_on, true},
                                           {filt_routing, FilterRouting::Parallel}});
        BareSynth synth(settings);
        synth.press(50);
        return synth.render(0.02).left;
    };
    for (const auto& [dest, knob, turned_to] : cases) {
        const auto modulated =
            play({{m2_src, ModSource::Velocity}, {m2_dst, dest}, {m2_amt, 0.25}});
        const auto turned = play({{knob, turned_to}});
        for (std::size_t i = 0; i < turned.size(); ++i)
            ASSERT_NEAR(modulated[i], turned[i], 1e-4) << PARAMS[knob].id;
    }
}

TEST(ModMatrix, AmpAndPanShapeTheOutput) {
    BareSynth synth({{m2_src, ModSource::Velocity},
                     {m2_dst, ModDest::Pan},
                     {m2_amt, 1},
                     {m3_src, ModSource::Velocity},
                     {m3_dst, ModDest::Amp},
                     {m3_amt, -1},
                     {amp_vel, 0.5}});
    synth.press(60, 0.5F);
    const Stereo sound = synth.render(0.2);
    // Velocity 0.5 moves the pan by 0.5, which gives the sides the gains √0.5 and √1.5. It also
    // halves the amplitude through the third slot, and amp_vel takes off half of the missing
    // velocity: 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(peak(sound.left), UNIT * 0.75 * 0.5 * std::sqrt(0.5), 1e-4);
    EXPECT_NEAR(peak(sound.right), UNIT * 0.75 * 0.5 * std::sqrt(1.5), 1e-4);
}

TEST(Smoothing, AKnobGlidesWithATimeConstantOf12Milliseconds) {
    BareSynth synth({{cutoff, 1000}});
    synth.set({{cutoff, 2000}});
    // 576 frames are 12 ms at 48000 Hz, one time constant. The distance left is then 1000 / e,
    // about 368 Hz, so the cutoff stands near 1632 Hz.
    synth.render_frames(576);
    EXPECT_NEAR(synth.shared.cutoff_hz.load(), 2000 - 1000 / std::numbers::e, 0.01);
}

} // namespace
} // namespace tavrin::test
