/*
 * Checks that the plugin's state is a plain JSON text that survives saving and loading. busy_state
 * fills one instance and returns its text, which the round-trip tests load into another instance,
 * save again and compare byte for byte. The remaining tests load texts written by hand,
 * incomplete, excessive or broken, and look at the next save. Two of them also play notes around
 * the load, to hear whether the engine was left alone or started afresh.
 */
#include "built/either_interface.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <clocale>
#include <random>

namespace tavrin::test {
namespace {

using namespace host;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// Every row at a value with all its digits in use, and a text that needs escaping.
std::string busy_state(Plugin& plugin) {
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937 random(7);
    ParamValues values{};
    for (const ParamInfo& info : PARAMS)
        values[info.row] = info.from_norm(std::uniform_real_distribution<float>()(random));
    plugin.load_patch(values, R"({"preset":"Şarkı \"1\""})");

    std::string state = plugin.save_state();
    const nlohmann::json saved = nlohmann::json::parse(state)["params"];
    // Exact equality as floats catches digits lost in the first save, which comparing one save
    // with the next would miss.
    for (const ParamInfo& info : PARAMS)
        EXPECT_EQ(saved[std::string(info.id)].get<float>(), values[info.row]) << info.id;
    return state;
}

class State : public EitherInterface {};
THROUGH_EITHER_INTERFACE(State);

TEST_P(State, IsPlainJson) {
    const std::string state = plugin->save_state();
    EXPECT_THAT(state, StartsWith(R"({"version":"0.1.0","params":{"osc1_wave":2.0,)"));
    // 0.8 has no exact float; widened to a double it would print as 0.800000011920929.
    EXPECT_THAT(state, HasSubstr(R"("osc1_level":0.8,)"));
    EXPECT_THAT(state, EndsWith(R"("voices":16.0},"fields":{"ui_state":""}})"));
}

TEST_P(State, ComesBackByteForByteInEitherInterfaceThreeBytesAtATime) {
    const std::string state = busy_state(*plugin);
    for (const char* path : {TAVRIN_CLAP_PATH, TAVRIN_VST3_PATH}) {
        const std::unique_ptr<Plugin> other = Plugin::load(path);
        // Pieces of three bytes can split a letter such as Ş, which takes two bytes in UTF-8.
        ASSERT_TRUE(other->load_state(state, 3));
        EXPECT_EQ(other->save_state(3), state);
    }
}

TEST_P(State, AndTextsAreTheSameUnderADecimalCommaAndTheTurkishI) {
    const std::string state = busy_state(*plugin);
    // The locale is compiled into the sandbox, so the machine need not have it installed.
    const ScopedVariable locales("LOCPATH", sandbox.path());
    ASSERT_EQ(std::system(R"(localedef -i tr_TR -f ISO-8859-9 "$LOCPATH/tr_TR")"), 0);
    ASSERT_TRUE(std::setlocale(LC_ALL, "tr_TR"));
    // Without a decimal comma in force, the checks below would prove nothing.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");

    const std::unique_ptr<Plugin> other = start();
    const std::uint32_t cutoff = other->id_of(param::cutoff);
    EXPECT_EQ(other->to_text(cutoff, 0.5), "1.27 kHz");
    EXPECT_EQ(other->from_text(cutoff, "1268.75"), 0.5);
    EXPECT_EQ(other->from_text(other->id_of(param::osc1_wave), "SINE"), 0);
    EXPECT_TRUE(other->load_state(state));
    EXPECT_EQ(other->save_state(), state);
    std::setlocale(LC_ALL, "C");
}

TEST_P(State, KeepsWhatIsMissingLimitsWhatIsTooLargeAndIgnoresTheUnknown) {
    plugin->load_values({{param::reso, 0.5F}}, "kept");
    // 2.6 voices round to 3, and 1e300, too large for a float, ends at the upper limit of 20000.
    ASSERT_TRUE(plugin->load_state(
        R"({"version":"9","params":{"cutoff":1e300,"voices":2.6,"later":[]},"more":1})"));
    for (const char* expected :
         {R"("cutoff":20000.0,)", R"("voices":3.0})", R"("reso":0.5,)", R"("ui_state":"kept")"})
        EXPECT_THAT(plugin->save_state(), HasSubstr(expected));
}

TEST_P(State, ThatIsMalformedIsRefusedAndChangesNothing) {
    const std::string before = plugin->save_state();
    plugin->render(256, {{0, NoteOn{60}}});
    // Most cases put a good cutoff of 100 before the broken part, so a loader that applied values
    // while reading would be caught by the comparison. The last nests 100000 arrays, enough to
    // exhaust the stack of a parser that recurses.
    const std::string cases[] = {
        "",
        "[]",
        "{}",
        R"({"params":[1]})",
        R"({"params":{"cutoff":100)",
        R"({"params":{"cutoff":100,"voices":"3"}})",
        R"({"params":{"cutoff":NaN}})",
        R"({"params":{"cutoff":100},"fields":3})",
        R"({"params":{"cutoff":100},"fields":{"ui_state":{}}})",
        "{\"params\":{\"cutoff\":100},\"fields\":{\"ui_state\":\"\xFF\"}}",
        R"({"params":{"cutoff":)" + std::string(100000, '[') + std::string(100000, ']') + "}}",
    };
    for (const std::string& state : cases) {
        EXPECT_FALSE(plugin->load_state(state)) << state.substr(0, 80);
        EXPECT_EQ(plugin->save_state(), before);
    }
    EXPECT_GT(plugin->render(256).peak(), 0.01F) << "the note was cut";
}

TEST_P(State, RestoredWhilePlayingStartsAFreshEngine) {
    const std::string state = plugin->save_state();
    // Key 48 is never released and the reverb is on, so anything left of either would break the
    // equality with a new instance.
    plugin->render(1000, {{0, NoteOn{48}}, {0, change(param::reverb_on, 1)}});
    ASSERT_TRUE(plugin->load_state(state));
    EXPECT_EQ(plugin->render(1000, {{0, NoteOn{60}}}), start()->render(1000, {{0, NoteOn{60}}}));
}

} // namespace
} // namespace tavrin::test
