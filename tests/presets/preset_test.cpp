/*
 * Covers the text form of a preset and the built-in collection. Writing is checked against exact
 * text, so a change of key order, indentation or number format shows up here. Reading is lenient
 * about single rows but strict about the outer shape.
 */
#include "presets/preset.h"

#include "presets/factory/factory_presets.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace tavrin {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

TEST(PresetFile, IsSortedIndentedAndInShortestNumbers) {
    Preset preset{.name = "Uşşak \"2\""};
    // The float nearest 0.2 is written as the double it equals, hence the long number below, which
    // reads back to the same float. JSON has no NaN, so the next row becomes null.
    preset.values[param::a_attack] = 0.2F;
    preset.values[param::a_decay] = NAN;
    const std::string text = preset.to_json();

    EXPECT_THAT(text, StartsWith(R"({
  "format": "tavrin-preset-1",
  "name": "Uşşak \"2\"",
  "params": {
    "a_attack": 0.20000000298023224,
    "a_decay": null,
)"));
    EXPECT_THAT(text, HasSubstr("\n    \"cutoff\": 2400.0,\n    \"cutoff2\": 300.0,\n"));
    EXPECT_THAT(text, EndsWith("\"voices\": 16.0,\n    \"volume\": -8.0\n  }\n}"));

    // The key is written only when a set is named; the text above ends right after the parameters.
    preset.sample_set = "Oud";
    EXPECT_THAT(preset.to_json(), EndsWith("-8.0\n  },\n  \"sample_set\": \"Oud\"\n}"));
}

TEST(PresetFile, RowsWithoutANumberGetTheirDefaults) {
    Preset expected{.name = "Odd", .category = "User", .user = true};
    // Reading does not limit values: 1e9 is kept although it is far outside the knob's range. A
    // string, null, boolean or array in a row leaves the default, an unknown row is skipped, and a
    // sample set that is no string counts as none.
    expected.values[param::cutoff] = 1e9F;
    expected.values[param::voices] = 3;

    EXPECT_EQ(Preset::from_json(R"({"format": 7, "name": "Odd", "sample_set": 1, "params": {
                  "cutoff": 1e9, "voices": 3, "reso": "0.9", "drive": null, "glide": true,
                  "tempo": [90], "no_such_row": 1}})"),
              expected);
}

TEST(PresetFile, NeedsANameAndParameters) {
    // The last text lacks its closing brace, as a file cut short would.
    for (const char* text :
         {"", "[]", "7", R"({"name": "A"})", R"({"params": {}})", R"({"name": 1, "params": {}})",
          R"({"name": "A", "params": []})", R"({"name": "A", "params": {})"})
        EXPECT_EQ(Preset::from_json(text), std::nullopt) << text;
}

TEST(FactoryPresets, ComeInDisplayOrderAcrossTheirCategories) {
    const std::vector<Preset> presets = factory_presets();
    ASSERT_EQ(presets.size(), 94U);
    EXPECT_EQ(presets[0], (Preset{.name = "Init", .category = "Init"}));
    EXPECT_EQ(presets[12].name, "Drawn Gate Pad");
    EXPECT_EQ(presets[93].name, "Deep Sub");

    const Preset& ud = presets[26];
    EXPECT_EQ(ud.name, "Ud · Hicaz (A)");
    EXPECT_EQ(ud.category, "Turkish & Arabic");
    EXPECT_EQ(ud.sample_set, "Oud");
    EXPECT_EQ(ud.values.choice<TuningSystem>(param::tuning), TuningSystem::Hicaz);
    // Semitones above C, so 9 is the A in the name.
    EXPECT_EQ(ud.values[param::tuning_root], 9);
    EXPECT_EQ(ud.values[param::pn_bright], 0.9F);
}

TEST(FactoryPresets, AreDistinctAndLoadUnchanged) {
    std::set<std::string> names;
    for (const Preset& preset : factory_presets()) {
        SCOPED_TRACE(preset.name);
        EXPECT_TRUE(names.insert(preset.name).second);
        // Exactly the presets that play the sampler name a sample set.
        EXPECT_EQ(preset.sample_set.has_value(),
                  preset.values.choice<EngineKind>(param::engine) == EngineKind::Sampler);
        for (const ParamInfo& info : PARAMS)
            EXPECT_EQ(info.limit(preset.values[info.row]), preset.values[info.row]) << info.id;
    }
}

} // namespace
} // namespace tavrin
