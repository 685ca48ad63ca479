#include "built/either_interface.h"
#include "built/random_performance.h"
#include "built/user_files.h"
#include "presets/factory/factory_presets.h"

#include <thread>

namespace tavrin::test {
namespace {

using namespace host;

Stereo play(Plugin& plugin, const RandomPerformance::Block& block) {
    return plugin.render(block.frames, block.messages, block.frames);
}

/// Shortens the tails that can last for minutes, and waits for a whole second of silence.
bool falls_silent(Plugin& plugin, std::size_t rate, std::span<const Message> last_messages) {
    for (const ParamId row :
         {param::arp_latch, param::a_release, param::pn_decay, param::delay_fb, param::reverb_size})
        plugin.set_value(plugin.id_of(row), 0);
    for (int second = 0; second < 30; ++second) {
        const float peak = plugin.render(rate, std::exchange(last_messages, {}), 8192).peak();
        if (peak < 1e-5F) return true;
    }
    return false;
}

/// Puts every parameter back without a new engine, and plays a note that must be heard. The master
/// stage makes silence of a NaN, and the tails would carry one on for ever.
bool still_sounds(Plugin& plugin, std::size_t rate) {
    for (const Parameter& parameter : plugin.parameters())
        plugin.set_value(parameter.id, parameter.default_normalized);
    // The engine takes new values at its next chunk, so a note in this block would still find the
    // arpeggiator on where the round left it on; switching it off then drops the notes it holds.
    plugin.render(rate / 10, {}, 8192);
    return plugin.render(rate, {{0, NoteOn{60}}, {rate / 2, NoteOff{60}}}, 8192).peak() > 0.01F;
}

class AtAnyRate : public testing::TestWithParam<std::size_t> {};
INSTANTIATE_TEST_SUITE_P(, AtAnyRate,
                         testing::Values(1000, 8000, 22050, 44100, 96000, 192000, 768000),
                         testing::PrintToStringParamName());

TEST_P(AtAnyRate, RandomPlayingStaysWithinFullScaleAndEndsInSilence) {
    const Sandbox sandbox;
    const std::size_t rate = GetParam();
    const std::unique_ptr<Plugin> plugin = Plugin::load(TAVRIN_CLAP_PATH);
    UiState files = write_user_files(sandbox);
    files.scala = sandbox.write("wide.scl", "Wide\n2\n0.0\n9600.0\n"); // to the ends of the range
    plugin->load_values({{param::engine, 2}}, files.to_json());
    plugin->activate(static_cast<double>(rate), RandomPerformance::MAX_FRAMES);

    float loudest = 0;
    for (unsigned round = 0; round < 6; ++round) {
        RandomPerformance performance(*plugin, static_cast<unsigned>(rate) + round);
        ASSERT_LE(play(*plugin, performance.new_patch(static_cast<EngineKind>(round % 3))).peak(),
                  1);
        for (int block = 0; block < 40; ++block) {
            const float peak = play(*plugin, performance.next_block()).peak();
            ASSERT_LE(peak, 1) << "round " << round << ", block " << block;
            loudest = std::max(loudest, peak);
        }
        ASSERT_TRUE(falls_silent(*plugin, rate, performance.let_go())) << "round " << round;
        ASSERT_TRUE(still_sounds(*plugin, rate)) << "round " << round;
    }
    EXPECT_GT(loudest, 0.01F);
}

TEST(BothInterfaces, GiveTheSameSamples) {
    const Sandbox sandbox;
    const std::unique_ptr<Plugin> clap = Plugin::load(TAVRIN_CLAP_PATH);
    const std::unique_ptr<Plugin> vst3 = Plugin::load(TAVRIN_VST3_PATH);
    for (Plugin* plugin : {clap.get(), vst3.get()}) {
        plugin->tempo = 133;
        plugin->activate(44100, RandomPerformance::MAX_FRAMES);
    }

    float loudest = 0;
    RandomPerformance performance(*clap, 1);
    for (int number = 0; number < 200; ++number) {
        const RandomPerformance::Block block =
            number % 25 == 0 ? performance.new_patch(EngineKind::Synth) : performance.next_block();
        const Stereo audio = play(*clap, block);
        ASSERT_TRUE(play(*vst3, block) == audio) << "block " << number;
        loudest = std::max(loudest, audio.peak());
    }
    EXPECT_GT(loudest, 0.01F);
    EXPECT_EQ(clap->save_state(), vst3->save_state());
}

TEST(FactoryPresets, AreAudibleAndFiniteUnlessTheyNeedASampleSet) {
    const Sandbox sandbox;
    const std::unique_ptr<Plugin> plugin = Plugin::load(TAVRIN_CLAP_PATH);
    plugin->activate(48000, 256);
    for (const Preset& preset : factory_presets()) {
        if (preset.values.choice<EngineKind>(param::engine) == EngineKind::Sampler) continue;
        plugin->load_patch(preset.values);
        const float peak = plugin->render(48000, {{0, NoteOn{48}}, {0, NoteOn{64}}}).peak();
        EXPECT_TRUE(peak > 0.01F && peak <= 1) << preset.name << " peaks at " << peak;
    }
}

class Restoring : public EitherInterface {};
THROUGH_EITHER_INTERFACE(Restoring);

TEST_P(Restoring, WhileTheAudioThreadPlaysLosesNoChangeAndStrandsNoNote) {
    std::jthread audio_thread([&](const std::stop_token& stop) {
        for (int block = 0; !stop.stop_requested(); ++block) {
            const double value = block % 2;
            const Stereo audio = plugin->render(
                64, {{0, change(param::cutoff, value)}, {0, NoteOff{60}}, {9, NoteOn{60}}});
            EXPECT_LE(audio.peak(), 1);
            EXPECT_EQ(plugin->value(plugin->id_of(param::cutoff)), value);
        }
    });
    // On the thread that made the instance, which is the main thread to it.
    for (int count = 0; count < 20; ++count) plugin->load_values({{param::reverb_on, 0}});
    audio_thread.request_stop();
    audio_thread.join();
    EXPECT_EQ(plugin->render(RATE, {{0, NoteOff{60}}}).peak(RATE / 2), 0);
}

} // namespace
} // namespace tavrin::test
