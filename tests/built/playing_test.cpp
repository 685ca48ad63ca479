#include "built/either_interface.h"
#include "built/user_files.h"
#include "support/eventually.h"
#include "support/measure.h"

#include <fmt/format.h>

#include <cmath>

namespace tavrin::test {
namespace {

using namespace host;

constexpr float AUDIBLE = 0.01F;
constexpr float SILENT = 1e-6F;

std::size_t first_difference(const Stereo& a, const Stereo& b) {
    return std::ranges::mismatch(a.left, b.left).in1 - a.left.begin();
}

class Playing : public EitherInterface {
protected:
    Playing() { plugin->load_values({{param::reverb_on, 0}}); }

    /// The frequency of the note that is sounding.
    double pitch_near(double frequency, double rate = RATE) {
        return frequency_near(plugin->render(RATE / 2).left, frequency, rate);
    }

    bool falls_silent(std::initializer_list<Message> messages = {}) {
        return plugin->render(2 * RATE, messages).peak(3 * RATE / 2) < SILENT;
    }
};
THROUGH_EITHER_INTERFACE(Playing);

TEST_P(Playing, ANoteLandsOnItsFrame) {
    const Stereo at_once = plugin->render(64, {{0, NoteOn{60}}});
    plugin->activate(RATE, MAX_FRAMES);
    const Stereo later = plugin->render(1300, {{1101, NoteOn{60}}}, 1300);
    const Stereo silence{std::vector<float>(1300), {}};
    ASSERT_LT(first_difference(at_once, silence), 4U);
    EXPECT_EQ(first_difference(later, silence), 1101 + first_difference(at_once, silence));
}

TEST_P(Playing, EveryControlActsOnEveryChannelAtItsFrame) {
    // The wheel and the pressure move the pitch. The pedal lets the note ring past its key.
    const auto play = [&](std::optional<Midi> control) {
        plugin->load_values({{param::m1_src, ModSource::ModWheel},
                             {param::m1_dst, ModDest::Pitch},
                             {param::m1_amt, 1},
                             {param::m2_src, ModSource::Aftertouch},
                             {param::m2_dst, ModDest::Pitch},
                             {param::m2_amt, 1}});
        return plugin->render(256, {{0, Midi::bend(8192)},
                                    {0, Midi::pedal(true)},
                                    {0, NoteOn{60}},
                                    {16, NoteOff{60}},
                                    {160, control.value_or(Midi::pedal(true))}});
    };
    const Stereo untouched = play(std::nullopt);
    for (int channel = 0; channel < 16; ++channel) {
        for (const Midi& control :
             {Midi::bend(16383, channel), Midi::pressure(127, channel),
              Midi::controller(1, 127, channel), Midi::controller(64, 63, channel),
              Midi::controller(120, 0, channel), Midi::controller(123, 0, channel)}) {
            const std::size_t frame = first_difference(play(control), untouched);
            EXPECT_TRUE(frame >= 160 && frame < 164)
                << testing::PrintToString(control.bytes) << " acted at " << frame;
        }
    }
    EXPECT_EQ(play(Midi::controller(7, 0)), untouched);
}

TEST_P(Playing, ABendReachesItsRangeAndANewRateKeepsThePitch) {
    plugin->render(256, {{0, NoteOn{69}}, {0, Midi::bend(0)}});
    EXPECT_NEAR(cents_between(pitch_near(392), 440), -200, 0.5);

    plugin->activate(96000, MAX_FRAMES);
    EXPECT_EQ(plugin->render(256, {{255, NoteOn{69, 0}}}).peak(), 0);
    plugin->render(256, {{0, NoteOn{69}}});
    EXPECT_NEAR(cents_between(pitch_near(440, 96000), 440), 0, 0.5);
}

TEST_P(Playing, NoKeyOutlivesAllNotesOffOrAResetToHauntTheArpeggiator) {
    const std::function<void()> endings[] = {
        [&] {
            plugin->render(16, {{0, Midi::controller(120, 0)}});
        },
        [&] {
            plugin->render(16, {{0, Midi::controller(123, 0)}});
        },
        [&] {
            plugin->render(16, {{0, NoteOff{-1}}});
        },
        [&] { plugin->reset(); },
        [&] { plugin->load_values({}); },
    };
    const auto hold_a_key = [&] {
        plugin->render(256, {{0, change(param::arp_on, 0)}, {0, NoteOn{60}}});
    };
    for (const auto& end_notes : endings) {
        hold_a_key();
        end_notes();
        EXPECT_TRUE(falls_silent({{0, change(param::arp_on, 1)}})) << &end_notes - endings;
    }
    hold_a_key();
    EXPECT_FALSE(falls_silent({{0, change(param::arp_on, 1)}}));
}

TEST_P(Playing, NonsenseIsIgnoredAndALateNoteOffStillCounts) {
    EXPECT_EQ(
        plugin->render(256, {{0, NoteOn{128}}, {0, NoteOn{-1}}, {0, NoteOn{60, std::nan("")}}})
            .peak(),
        0);
    EXPECT_GT(plugin->render(1000, {{0, NoteOn{60}}}).peak(), AUDIBLE);

    std::array<float, 64> left{};
    std::array<float, 64> right{};
    const Message late[] = {{64, NoteOff{60}}};
    plugin->process(left, right, late);
    EXPECT_TRUE(falls_silent());
}

TEST_P(Playing, TheHostsTempoRulesUnlessItIsNoTempo) {
    const auto arpeggio = [&](std::optional<double> host_tempo, float own_tempo) {
        plugin->tempo = host_tempo;
        plugin->load_values({{param::arp_on, 1}, {param::tempo, own_tempo}});
        return plugin->render(RATE / 4, {{0, NoteOn{60}}});
    };
    const Stereo at_200 = arpeggio(std::nullopt, 200);
    EXPECT_NE(arpeggio(std::nullopt, 120), at_200);
    EXPECT_EQ(arpeggio(200, 120), at_200);
    for (const double nonsense : {0.0, -120.0, std::nan(""), HUGE_VAL, 1e300})
        EXPECT_EQ(arpeggio(nonsense, 200), at_200) << nonsense;
}

// Only CLAP has a reset of its own. A VST3 host resets by activating anew at the rate it had; only
// an activation at a new rate builds a new engine. Its restart of processing, like the start under
// CLAP, only releases the notes. So do the editor's Panic and the player's stop, which send what
// controllers 120 and 123 send.
TEST(ClapReset, SilencesEachInstrumentInTheMiddleOfItsTailsAndTheNextNoteSounds) {
    constexpr std::size_t RATE = 48000;
    constexpr std::size_t BLOCK = 256;
    constexpr float TAIL = 1e-4F;    // -80 dB
    constexpr float SILENCE = 1e-6F; // -120 dB
    const Sandbox sandbox;
    const std::unique_ptr<Plugin> plugin = Plugin::load(TAVRIN_CLAP_PATH);
    plugin->activate(RATE, BLOCK);
    const auto play_into_the_tails = [&] {
        plugin->render(RATE / 2, {{0, NoteOn{60}}, {RATE / 10, NoteOff{60}}});
        return plugin->render(BLOCK).peak();
    };

    for (const EngineKind engine :
         {EngineKind::Synth, EngineKind::ModeledPiano, EngineKind::Sampler}) {
        plugin->load_values({{param::engine, engine},
                             {param::delay_on, 1},
                             {param::delay_fb, 0.8},
                             {param::delay_mix, 0.5},
                             {param::reverb_size, 0.9},
                             {param::reverb_mix, 0.5}},
                            write_user_files(sandbox).to_json());
        ASSERT_TRUE(eventually([&] { return play_into_the_tails() > TAIL; })) << "no tail";
        plugin->reset();
        EXPECT_LT(plugin->render(2 * BLOCK).peak(), SILENCE) << "after a reset";
        EXPECT_GT(plugin->render(RATE / 10, {{0, NoteOn{64}}}).peak(), 0.01F) << "a new note";

        const std::pair<const char*, std::function<void()>> releases[] = {
            {"controller 120",
             [&] {
                 plugin->render(BLOCK, {{0, Midi::controller(120, 0)}});
             }},
            {"controller 123",
             [&] {
                 plugin->render(BLOCK, {{0, Midi::controller(123, 0)}});
             }},
            {"a new start of processing", [&] { plugin->restart_processing(); }},
        };
        for (const auto& [name, release] : releases) {
            play_into_the_tails();
            release();
            EXPECT_GT(plugin->render(BLOCK).peak(), TAIL) << name;
        }
    }
}

constexpr std::array<const char*, 3> ENGINE_NAMES{"synth", "modelled_piano", "sampler"};

// clang-format off
/// Every kind of history that a reset must forget.
const std::vector<Setting> EVERYTHING_THAT_REMEMBERS{
    // Every effect. The crusher's rounding is mixed with what it rounds, so that it hides nothing.
    {param::dist_on, 1}, {param::chorus_on, 1}, {param::phaser_on, 1}, {param::flanger_on, 1},
    {param::crush_on, 1}, {param::crush_mix, 0.5}, {param::delay_on, 1}, {param::delay_time, 250},
    {param::reverb_on, 1}, {param::eq_on, 1}, {param::comp_on, 1}, {param::ott_on, 1},
    // Noise, unison with random phases, a glide from the last note, the arpeggiator's choices.
    {param::noise_level, 0.3}, {param::osc1_uni, 3}, {param::glide, 0.05},
    {param::arp_mode, ArpMode::Random},
    // The Random source, a slow LFO that runs free, and one of its own in each voice.
    {param::m1_src, ModSource::Random}, {param::m1_dst, ModDest::Pitch}, {param::m1_amt, 0.2},
    {param::m2_src, ModSource::Lfo1}, {param::m2_dst, ModDest::Cutoff}, {param::m2_amt, 0.3},
    {param::lfo1_rate, 0.1},
    {param::m3_src, ModSource::Lfo2}, {param::m3_dst, ModDest::Pan}, {param::m3_amt, 0.8},
    {param::lfo2_shape, LfoShape::SampleHold}, {param::lfo2_rate, 6},
};
// clang-format on

/// With each engine, played straight and through the arpeggiator, with a looping sample set whose
/// regions take turns and are chosen at random.
class ClapResetStartsAnew : public testing::TestWithParam<EngineKind> {
protected:
    static constexpr std::size_t RATE = 48000;

    /// Active and playing, the sample set loaded.
    std::unique_ptr<Plugin> instance(bool arpeggio) const {
        std::unique_ptr<Plugin> plugin = Plugin::load(TAVRIN_CLAP_PATH);
        plugin->activate(RATE, 256);
        std::vector<Setting> settings = EVERYTHING_THAT_REMEMBERS;
        settings.insert(settings.end(), {{param::engine, GetParam()}, {param::arp_on, arpeggio}});
        plugin->load_values(settings, UiState{.sample_set = sample_set_}.to_json());
        EXPECT_TRUE(eventually([&] {
            return plugin->render(RATE / 10, {{0, NoteOn{60}}}).peak() > AUDIBLE;
        })) << "silent";
        return plugin;
    }

    /// Four notes with the wheel down and the pedal, while the filter, the delay's time and the
    /// volume are moved away and, in the last block, back: at the end they are still gliding.
    static std::vector<Message> busy_history(Plugin& plugin, std::size_t frames) {
        std::vector<Message> history{{0, Midi::bend(0)}, {0, Midi::pedal(true)}};
        for (const int key : {48, 55, 62, 69}) history.push_back({0, NoteOn{key}});
        for (const ParamId row : {param::cutoff, param::delay_time, param::volume}) {
            const std::uint32_t id = plugin.id_of(row);
            history.push_back({0, ParamChange{id, 0.1}});
            history.push_back({frames - 1, ParamChange{id, plugin.value(id)}});
        }
        std::ranges::stable_sort(history, {}, &Message::frame);
        return history;
    }

    /// A host sends its automation with the first block, which comes too late for a note that
    /// starts in it: the first voice takes up its own LFO where it was.
    static std::vector<Message> three_notes(Plugin& plugin) {
        return {{0, ParamChange{plugin.id_of(param::lfo2_retrig), 1}},
                {0, NoteOn{60}},
                {RATE / 8, NoteOn{64}},
                {RATE / 4, NoteOn{67}},
                {RATE / 2, NoteOff{60}}};
    }

    const Sandbox sandbox_;
    const Path sample_set_ = [&] {
        for (const auto& [name, period] : {std::pair{"low", 128.0}, {"high", 96.0}})
            sandbox_.write(fmt::format("set/{}.wav", name), wav_file(sine_wave(4096, period)));
        return sandbox_.write("set/turns.sfz", R"(
            <region> sample=low.wav seq_length=2 seq_position=1
                     loop_mode=loop_continuous loop_start=0 loop_end=4095
            <region> sample=high.wav seq_length=2 seq_position=2
                     loop_mode=loop_continuous loop_start=0 loop_end=4095
            <region> sample=low.wav lorand=0 hirand=0.5 loop_mode=loop_continuous
            <region> sample=high.wav lorand=0.5 hirand=1 loop_mode=loop_continuous
            <region> sample=high.wav trigger=release
        )");
    }();
};
INSTANTIATE_TEST_SUITE_P(, ClapResetStartsAnew,
                         testing::Values(EngineKind::Synth, EngineKind::ModeledPiano,
                                         EngineKind::Sampler),
                         [](const auto& run) { return ENGINE_NAMES.at(run.index); });

TEST_P(ClapResetStartsAnew, SoThatTwoHistoriesPlayOnAlikeToTheSample) {
    for (const bool arpeggio : {false, true}) {
        const auto reset_after = [&](double seconds, bool busy) {
            const std::unique_ptr<Plugin> plugin = instance(arpeggio);
            const auto frames = static_cast<std::size_t>(seconds * RATE);
            plugin->render(frames, busy ? busy_history(*plugin, frames)
                                        : std::vector<Message>{{0, NoteOn{60}}});
            plugin->reset();
            return plugin->render(RATE, three_notes(*plugin));
        };
        const Stereo after_one_note = reset_after(0.37, false);
        const Stereo after_four = reset_after(0.61, true);
        ASSERT_GT(after_one_note.peak(), AUDIBLE) << arpeggio;
        EXPECT_TRUE(after_one_note == after_four)
            << (arpeggio ? "arpeggiated, " : "") << "from frame "
            << first_difference(after_one_note, after_four) << " or in the right channel";
    }
}

} // namespace
} // namespace tavrin::test
