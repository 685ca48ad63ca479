#include "built/either_interface.h"
#include "built/user_files.h"
#include "support/eventually.h"
#include "support/measure.h"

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

// Only CLAP has a reset of its own. A VST3 host resets by activating anew, which builds a new
// engine; its restart of processing, like the start under CLAP, only releases the notes.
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

        play_into_the_tails();
        plugin->render(BLOCK, {{0, Midi::controller(123, 0)}});
        EXPECT_GT(plugin->render(BLOCK).peak(), TAIL) << "all notes off";
    }
}

} // namespace
} // namespace tavrin::test
