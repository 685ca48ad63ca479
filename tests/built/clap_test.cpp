/*
 * Loads the built CLAP plug-in and checks what a CLAP host sees of it: the entry point and factory
 * first, then the extensions, parameters and audio of a live instance. The later tests share a
 * fixture whose render() hands raw events to the plug-in and keeps the process status for the test
 * to read. Effects on parameters are read back from the host's copies or the saved state, effects
 * on sound from the left channel.
 */
#include "clap/newer_extensions.h"
#include "host/clap_plugin.h"
#include "support/sandbox.h"

#include <clap/ext/audio-ports.h>
#include <clap/ext/latency.h>
#include <clap/ext/note-ports.h>
#include <clap/plugin-factory.h>
#include <gmock/gmock.h>

namespace tavrin::test {
namespace {

using namespace host;

TEST(ClapEntry, OffersOnePluginUnderItsExactIds) {
    const Library library(TAVRIN_CLAP_PATH);
    const clap_plugin_entry& entry = *library.symbol<const clap_plugin_entry>("clap_entry");
    EXPECT_THAT(entry.clap_version, testing::FieldsAre(1, 2, 2));
    ASSERT_TRUE(entry.init(TAVRIN_CLAP_PATH));
    EXPECT_FALSE(entry.get_factory(nullptr));
    // The known id with one character more, so comparing only the beginning would let it through.
    EXPECT_FALSE(entry.get_factory("clap.plugin-factory2"));

    const auto* factory =
        static_cast<const clap_plugin_factory*>(entry.get_factory("clap.plugin-factory"));
    ASSERT_EQ(factory->get_plugin_count(factory), 1U);
    EXPECT_FALSE(factory->get_plugin_descriptor(factory, 1));
    const clap_plugin_descriptor& descriptor = *factory->get_plugin_descriptor(factory, 0);
    EXPECT_STREQ(descriptor.id, "com.tavrin-audio.tavrin");
    EXPECT_STREQ(descriptor.name, "Tavrin");
    EXPECT_STREQ(descriptor.vendor, "Tavrin Audio");
    // The features are an array of pointers ended by a null one, so three names are read here and
    // the fourth entry must be that end.
    EXPECT_THAT(std::vector<std::string>(descriptor.features, descriptor.features + 3),
                testing::ElementsAre("instrument", "synthesizer", "stereo"));
    EXPECT_FALSE(descriptor.features[3]);

    const clap_host host{};
    // Differs from the real id in its last letter only.
    EXPECT_FALSE(factory->create_plugin(factory, &host, "com.tavrin-audio.tavrim"));
    EXPECT_FALSE(factory->create_plugin(factory, &host, nullptr));
    entry.deinit();
}

class Clap : public testing::Test {
protected:
    std::vector<float> render(std::size_t frames, const std::vector<ClapPlugin::Event>& events) {
        // The buffers start at 9 rather than 0, so a test that expects silence fails if the
        // plug-in leaves the left one unwritten.
        std::vector<float> left(frames, 9);
        std::vector<float> right(frames, 9);
        status = plugin.process_events(left, right, events);
        return left;
    }

    // Members are built in this order and destroyed in reverse, so the sandbox exists before the
    // plug-in loads and until it is gone. The record is read from the plug-in and must come after
    // it.
    Sandbox sandbox;
    ClapPlugin plugin{TAVRIN_CLAP_PATH};
    const clap_plugin* const record = plugin.record();
    // Starts as an error, so that a good status can only come from a render().
    clap_process_status status = CLAP_PROCESS_ERROR;
};

TEST_F(Clap, TakesNotesAndGivesStereo) {
    const auto& notes = plugin.extension<clap_plugin_note_ports>("clap.note-ports");
    clap_note_port_info input{};
    EXPECT_EQ(notes.count(record, false), 0U);
    ASSERT_TRUE(notes.get(record, 0, true, &input));
    EXPECT_STREQ(input.name, "Note Input");
    EXPECT_EQ(input.supported_dialects, CLAP_NOTE_DIALECT_CLAP | CLAP_NOTE_DIALECT_MIDI);

    const auto& audio = plugin.extension<clap_plugin_audio_ports>("clap.audio-ports");
    clap_audio_port_info output{};
    EXPECT_EQ(audio.count(record, true), 0U);
    EXPECT_FALSE(audio.get(record, 1, false, &output));
    ASSERT_TRUE(audio.get(record, 0, false, &output));
    EXPECT_EQ(output.channel_count, 2U);

    const auto& layouts = plugin.extension<clap::PortsConfigExtension>("clap.audio-ports-config");
    clap::PortsConfig layout{};
    ASSERT_TRUE(layouts.get(record, 0, &layout));
    EXPECT_STREQ(layout.main_output_port_type, "stereo");
    EXPECT_TRUE(layouts.select(record, layout.id));
}

TEST_F(Clap, AsksToBeProcessedForEverOnceActive) {
    // The instance is not active yet, so even a note must give written silence.
    EXPECT_EQ(render(64, {plugin.to_event({0, NoteOn{60}})}), std::vector<float>(64));
    EXPECT_EQ(status, CLAP_PROCESS_CONTINUE_IF_NOT_QUIET);
    plugin.activate(48000, 64);
    render(64, {});
    EXPECT_EQ(status, CLAP_PROCESS_CONTINUE);

    // CLAP takes a tail of INT32_MAX frames or more as endless, which agrees with the CONTINUE
    // status given above for a block without events.
    EXPECT_GE(plugin.extension<clap::TailExtension>("clap.tail").get(record), 0x7FFFFFFFU);
    EXPECT_EQ(plugin.extension<clap_plugin_latency>("clap.latency").get(record), 0U);
    EXPECT_TRUE(plugin.extension<clap::RenderExtension>("clap.render").set(record, 1));
    EXPECT_EQ(
        plugin.extension<clap::RemoteControlsExtension>("clap.remote-controls/2").count(record),
        0U);
    EXPECT_FALSE(record->get_extension(record, "clap.unknown"));
}

TEST_F(Clap, ShowsSteppedRowsAsWholeNumbers) {
    const auto& params = plugin.extension<clap_plugin_params>("clap.params");
    clap_param_info info{};
    // The rows count from 0 to 244, so this is the first index past the end.
    EXPECT_FALSE(params.get_info(record, 245, &info));
    ASSERT_TRUE(params.get_info(record, param::osc3_oct, &info));
    EXPECT_EQ(std::tuple(info.min_value, info.default_value, info.max_value),
              std::tuple(-3, -1, 3));
    // This row is continuous and keeps the range 0 to 1, where the stepped one above shows its own
    // whole numbers.
    ASSERT_TRUE(params.get_info(record, param::crush_down, &info));
    EXPECT_EQ(std::tuple(info.min_value, info.max_value), std::tuple(0, 1));

    // The full text needs eight bytes: five for "32.00", two for × in UTF-8 and one for the
    // terminator. Seven would hold only the first half of ×, so the whole character has to go.
    char text[7];
    ASSERT_TRUE(params.value_to_text(record, info.id, 1, text, sizeof text));
    EXPECT_STREQ(text, "32.00") << "half of the two bytes of × is no text";
}

// A host keeps its own copy of every value and reads them again only when asked to, so a load
// that changes any must ask; one that changes none, or fails, need not.
TEST_F(Clap, HasTheHostReadTheValuesAgainWhenALoadChangesThem) {
    const auto copied = [&] {
        return std::tuple(plugin.copied_value(plugin.id_of(param::voices)),
                          plugin.copied_value(plugin.id_of(param::osc1_wave)),
                          plugin.copied_value(plugin.id_of(param::reso)));
    };
    plugin.activate(48000, 64);
    ASSERT_EQ(copied(), std::tuple(16, 2, 0.25));

    // Whole numbers for the stepped rows; the linear 0..1 row as itself.
    const std::vector<Setting> loaded{
        {param::voices, 4}, {param::osc1_wave, 3}, {param::reso, 0.5F}};
    plugin.load_values(loaded);
    EXPECT_EQ(copied(), std::tuple(4, 3, 0.5));
    EXPECT_EQ(plugin.rescans(), 1);

    // The same values again, then JSON that breaks off: neither may add to the count of rescans.
    plugin.load_values(loaded);
    EXPECT_FALSE(plugin.load_state("{\"params\":"));
    EXPECT_EQ(plugin.rescans(), 1) << "nothing changed";

    // Only one row is named, and the other two keep the 4 and 3 loaded before.
    plugin.load_values({{param::reso, 0.75F}});
    EXPECT_EQ(copied(), std::tuple(4, 3, 0.75));
    EXPECT_EQ(plugin.rescans(), 2);
}

TEST_F(Clap, IgnoresEventsOfAnotherNamespace) {
    plugin.activate(48000, 64);
    const std::string before = plugin.save_state();
    std::vector events{plugin.to_event({0, NoteOn{60}}),
                       plugin.to_event({0, ParamChange{plugin.id_of(param::cutoff), 0}})};
    // Core CLAP events carry space 0. The same type numbers mean something else in another space,
    // so neither the note nor the cutoff change may take effect.
    for (ClapPlugin::Event& event : events) event.header.space_id = 7;
    EXPECT_EQ(render(64, events), std::vector<float>(64));
    EXPECT_EQ(plugin.save_state(), before);
}

TEST_F(Clap, FollowsATempoChangeInsideABlock) {
    const ClapPlugin::Event note = plugin.to_event({0, NoteOn{60}});
    const ClapPlugin::Event faster{
        .transport = {.header = {.time = 1024, .type = CLAP_EVENT_TRANSPORT},
                      .flags = CLAP_TRANSPORT_HAS_TEMPO,
                      .tempo = 240}};
    // With the arpeggiator on, the timing of the notes depends on the tempo, so a change taken at
    // the wrong frame shows in the samples.
    plugin.load_values({{param::arp_on, 1}});
    plugin.activate(48000, 8192);
    plugin.reset(); // a new engine fades in; one after a reset, as after reactivation, does not
    const std::vector<float> in_one_block = render(8192, {note, faster});

    // Activating again puts the engine back to its start, so both runs begin alike.
    plugin.activate(48000, 8192);
    std::vector<float> in_two = render(1024, {note});
    // The blocks are split at frame 1024, where the event stood in the single block, so the new
    // tempo holds for the same 7168 frames in both runs.
    plugin.tempo = 240;
    std::ranges::copy(render(8192 - 1024, {}), std::back_inserter(in_two));
    EXPECT_TRUE(in_one_block == in_two);
}

} // namespace
} // namespace tavrin::test
