/*
 * Checks the parameters as a host meets them in both interfaces: names, groups, ids, ranges, texts
 * and the way changes in a block are taken. The host side works with values from 0 to 1 while the
 * saved state holds real units, so many tests set the one and read the other through saved(). The
 * expected numbers are written out here and not taken from the table, except where a test walks
 * over all rows.
 */
#include "built/either_interface.h"
#include "params/table.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <map>

namespace tavrin::test {
namespace {

using namespace host;

class Parameters : public EitherInterface {
protected:
    // An id that is not in the state gives a JSON null, whose conversion to a number throws and so
    // fails the test.
    double saved(const char* id) {
        return nlohmann::json::parse(plugin->save_state())["params"][id];
    }
};
THROUGH_EITHER_INTERFACE(Parameters);

TEST_P(Parameters, HaveTheirNamesGroupsAndSteps) {
    struct Case {
        ParamId row;
        const char* name;
        const char* group;
        int steps;
    };
    // The last column counts the steps between choices, one less than the choices: 1 to 16 voices
    // make 15. A continuous row has 0.
    const Case cases[] = {
        {param::osc1_wave, "Osc1 Wave", "Oscillator 1", 4},
        {param::osc3_semi, "Osc3 Semi", "Master", 24},
        {param::cutoff, "Cutoff", "Filter", 0},
        {param::filt2_env_amt, "Filt2 Env Amt", "Master", 0},
        {param::f_decay, "F Decay", "Filter Envelope", 0},
        {param::amp_vel, "Amp Vel", "Amp Envelope", 0},
        {param::lfo1_p10, "Lfo1 P10", "LFOs", 0},
        {param::fx_slot10, "Fx Slot10", "Effects", 9},
        {param::pn_vel_curve, "Pn Vel Curve", "Piano / Sampler", 0},
        {param::voices, "Voices", "Master", 15},
    };
    ASSERT_EQ(plugin->parameters().size(), 245U);
    for (const Case& c : cases) {
        // The row serves as the index, so the list must come in the order of the table.
        const Parameter& found = plugin->parameters()[c.row];
        EXPECT_EQ(found.name, c.name);
        EXPECT_EQ(found.group, c.group) << c.name;
        EXPECT_EQ(found.steps, c.steps) << c.name;
    }
}

TEST_P(Parameters, FillTheirGroupsAndStartAtTheirDefaults) {
    std::map<std::string, int> sizes;
    for (const Parameter& parameter : plugin->parameters()) {
        ++sizes[parameter.group];
        EXPECT_EQ(parameter.automatable, !parameter.name.starts_with("Fx Slot")) << parameter.name;
        EXPECT_EQ(plugin->value(parameter.id), parameter.default_normalized) << parameter.name;
        // VST3 keeps the ids from 2^31 upwards for the host.
        EXPECT_LT(parameter.id, 1U << 31);
    }
    // The sizes add up to the 245 parameters, so a row that moves to another group changes two of
    // them.
    const std::map<std::string, int> expected{
        {"Oscillator 1", 14},    {"Oscillator 2", 15}, {"Mixer", 4},    {"Filter", 9},
        {"Filter Envelope", 4},  {"Amp Envelope", 5},  {"LFOs", 44},    {"Mod Matrix", 32},
        {"Macros", 4},           {"Mod Envelope", 4},  {"Effects", 62}, {"Arpeggiator", 8},
        {"Piano / Sampler", 12}, {"Master", 28}};
    EXPECT_EQ(sizes, expected);
}

TEST_P(Parameters, KeepTheIdsThatProjectsStoreAutomationUnder) {
    // The low 30 bits of the FNV-1a hashes of the text ids.
    EXPECT_EQ(plugin->id_of(param::cutoff), 727904544U);
    // Projects find their automation by these numbers, so a changed id would cut it off from its
    // parameter.
    EXPECT_EQ(plugin->id_of(param::osc1_wave), 467430361U);
}

TEST_P(Parameters, LogRowsFollowTheFourthPowerAndSteppedRowsRound) {
    const std::uint32_t cutoff = plugin->id_of(param::cutoff);
    // Cutoff runs from 20 to 20000 Hz as 20 + 19980 * v^4. The default of 2400 lies 2380 above the
    // bottom, hence the fourth root here.
    EXPECT_NEAR(plugin->value(cutoff), std::pow(2380.0 / 19980, 0.25), 1e-12);
    plugin->set_value(cutoff, 0.5);
    // 0.5^4 is 1/16, and 20 + 19980 / 16 = 1268.75.
    EXPECT_EQ(saved("cutoff"), 1268.75);

    plugin->deactivate();
    // 0.43 * 15 = 6.45 rounds to step 6, which is 7 voices, and the value reads back as 6 / 15 =
    // 0.4. This must also work while the plug-in is inactive.
    plugin->set_value(plugin->id_of(param::voices), 0.43);
    EXPECT_EQ(saved("voices"), 7);
    EXPECT_DOUBLE_EQ(plugin->value(plugin->id_of(param::voices)), 0.4);
    // Gestures are for changes made in the editor, so values set by the host must not come back as
    // any.
    EXPECT_TRUE(plugin->take_gestures().empty());
}

TEST_P(Parameters, ShowAndReadTheirOwnTexts) {
    const std::uint32_t cutoff = plugin->id_of(param::cutoff);
    EXPECT_EQ(plugin->to_text(cutoff, plugin->value(cutoff)), "2.40 kHz");
    EXPECT_EQ(plugin->to_text(plugin->id_of(param::osc1_wave), 0.5), "Saw");
    // The range is -100% to +100%, so 0.675 gives 2 * 0.675 - 1 = 0.35.
    EXPECT_EQ(plugin->to_text(plugin->id_of(param::m1_amt), 0.675), "+35%");
    EXPECT_EQ(plugin->to_text(plugin->id_of(param::crush_down), 1), "32.00×");
    EXPECT_EQ(plugin->from_text(cutoff, "1268.75"), 0.5);
    EXPECT_EQ(plugin->from_text(cutoff, "bright"), std::nullopt);

    for (const Parameter& parameter : plugin->parameters()) {
        for (const double value : {0.0, 0.13, 0.5, 0.77, 1.0}) {
            const std::string text = plugin->to_text(parameter.id, value).value();
            const std::optional<double> read = plugin->from_text(parameter.id, text);
            ASSERT_TRUE(read) << parameter.name << ": " << text;
            // The texts are compared and not the values, since a text is rounded and the value
            // read from it may differ a little from the first.
            EXPECT_EQ(plugin->to_text(parameter.id, *read), text) << parameter.name;
        }
    }
}

TEST_P(Parameters, ReadZeroBackAsItsOwnText) {
    const std::uint32_t volume = plugin->id_of(param::volume);
    // The unit and the decimals may be left out. The value read must not land just below zero and
    // show a minus sign.
    for (const char* typed : {"0.0 dB", "0 dB", "0"}) {
        const std::optional<double> read = plugin->from_text(volume, typed);
        ASSERT_TRUE(read) << typed;
        EXPECT_EQ(plugin->to_text(volume, *read), "0.0 dB") << typed;
    }

    for (const ParamInfo& info : PARAMS) {
        // Rows whose range leaves out zero, such as voices from 1 or cutoff from 20, have no such
        // text to read.
        if (info.min > 0 || info.max < 0) continue;
        const std::string zero = info.format(0);
        const std::uint32_t id = plugin->id_of(info.row);
        const std::optional<double> read = plugin->from_text(id, zero);
        ASSERT_TRUE(read) << info.id << ": " << zero;
        EXPECT_EQ(plugin->to_text(id, *read), zero) << info.id;
    }
}

TEST_P(Parameters, AreLimitedAndIgnoreNanAndUnknownIds) {
    // 7 is limited to 1 and gives 20000 Hz, minus infinity is limited to 0 and gives one voice,
    // and NaN leaves the volume at its default of -8 dB. The unknown id is passed over.
    plugin->render(16, {{0, change(param::cutoff, 7)},
                        {0, change(param::voices, -HUGE_VAL)},
                        {0, change(param::volume, std::nan(""))},
                        {0, ParamChange{12345, 0.5}}});
    EXPECT_EQ(saved("cutoff"), 20000);
    EXPECT_EQ(saved("voices"), 1);
    EXPECT_EQ(saved("volume"), -8);
    EXPECT_EQ(plugin->to_text(12345, 0.5), std::nullopt);
    EXPECT_EQ(plugin->from_text(12345, "1"), std::nullopt);
}

TEST_P(Parameters, TakeTheLastChangeOfABlockFromItsStart) {
    const std::unique_ptr<Plugin> other = start();
    // The other instance has the final value from the outset. Equal samples show that the 1 sent
    // at frame 100 is never heard and that the 0 sent at frame 200 already holds at frame 0.
    other->set_value(other->id_of(param::osc1_wave), 0);
    EXPECT_EQ(plugin->render(256, {{0, NoteOn{60}},
                                   {100, change(param::osc1_wave, 1)},
                                   {200, change(param::osc1_wave, 0)}}),
              other->render(256, {{0, NoteOn{60}}}));
}

TEST_P(Parameters, AndNotesAreTakenFromABlockWithoutFramesOrBuffers) {
    const Message messages[] = {{0, change(param::cutoff, 0.5)}, {0, NoteOn{60}}};
    // There is nothing to render into, yet both messages must be kept: the cutoff shows in the
    // state at once and the note sounds in the next block.
    plugin->process({}, {}, messages);
    EXPECT_EQ(saved("cutoff"), 1268.75);
    EXPECT_GT(plugin->render(1000).peak(), 0.01F);
}

} // namespace
} // namespace tavrin::test
