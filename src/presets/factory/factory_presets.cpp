/*
 * Flattens the category tables into one list of presets, ordered by each entry's number and not by
 * its table. Each preset takes its category name from the table that holds it.
 */
#include "presets/factory/factory_presets.h"

#include "presets/factory/balkan.h"
#include "presets/factory/bass.h"
#include "presets/factory/keys.h"
#include "presets/factory/lead.h"
#include "presets/factory/others.h"
#include "presets/factory/pad.h"
#include "presets/factory/strings.h"
#include "presets/factory/turkish_arabic.h"
#include "presets/factory/voices.h"

#include <map>
#include <span>

namespace tavrin {
namespace {

struct Category {
    std::string_view name;
    std::span<const factory::Entry> entries;
};

// The order here does not set the display order: Balkan's 53 comes out just before Bass's 54,
// though Bass is listed first.
constexpr Category CATEGORIES[] = {
    {"Init", factory::INIT},
    {"Lead", factory::LEAD},
    {"Pluck", factory::PLUCK},
    {"Bass", factory::BASS},
    {"Pad", factory::PAD},
    {"Keys", factory::KEYS},
    {"Strings", factory::STRINGS},
    {"Voices", factory::VOICES},
    {"Balkan", factory::BALKAN},
    {"Turkish & Arabic", factory::TURKISH_ARABIC},
    {"Brass", factory::BRASS},
    {"Arp", factory::ARP},
    {"Wavetable", factory::WAVETABLE},
    {"FX", factory::FX},
};

Preset make_preset(const factory::Entry& entry, std::string_view category) {
    Preset preset = Preset::factory(entry.name, category, entry.settings);
    if (entry.sample_set != factory::NO_SAMPLES) preset.sample_set = entry.sample_set;
    return preset;
}

} // namespace

std::vector<Preset> factory_presets() {
    // The map does the sorting. A number must be unique across all the tables, because `emplace`
    // keeps the first entry and drops a later one with the same number.
    std::map<std::size_t, Preset> by_number;
    for (const Category& category : CATEGORIES)
        for (const factory::Entry& entry : category.entries)
            by_number.emplace(entry.number, make_preset(entry, category.name));

    std::vector<Preset> presets;
    presets.reserve(by_number.size());
    // Only the key is const in a map's pair, so the preset is really moved.
    for (auto& [number, preset] : by_number) presets.push_back(std::move(preset));
    return presets;
}

} // namespace tavrin
