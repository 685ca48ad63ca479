/*
 * Keeps one table that gives preset categories both their order and their colour.
 */
#include "gui/panels/preset_categories.h"

namespace tavrin::gui {
namespace {

struct Category {
    std::string_view name;
    Color color;
};

// The order of the rows is the order in the browser.
constexpr Category CATEGORIES[] = {
    {"Init", TEXT_MUTED},
    {"Lead", ORANGE},
    {"Pluck", GREEN},
    {"Bass", RED},
    {"Pad", VIOLET},
    {"Keys", CYAN},
    {"Strings", YELLOW},
    {"Voices", Color::hex(0xC084FC)},
    {"Balkan", Color::hex(0xF43F5E)},
    {"Turkish & Arabic", Color::hex(0x14B8A6)},
    {"Brass", Color::hex(0xFB923C)},
    {"Arp", PINK},
    {"Wavetable", LIME},
    {"FX", BLUE},
    {USER_CATEGORY, TEXT},
};

/// The end of the table for any other name.
const Category* find_category(std::string_view name) {
    return std::ranges::find(CATEGORIES, name, &Category::name);
}

} // namespace

std::vector<std::string_view> preset_categories(std::span<const Preset> presets) {
    std::vector<std::string_view> names;
    for (const Preset& preset : presets)
        if (std::ranges::find(names, preset.category) == names.end())
            names.push_back(preset.category);
    // Sorts by the pointer into the table, that is, by row. Unknown names share the end pointer,
    // so they come last in order of appearance: FX, Foo, Lead becomes Lead, FX, Foo.
    std::ranges::stable_sort(names, {}, find_category);
    return names;
}

Color category_color(std::string_view name) {
    const Category* const category = find_category(name);
    // The end pointer must not be dereferenced, so unknown names get a neutral colour.
    return category == std::end(CATEGORIES) ? TEXT_MUTED : category->color;
}

} // namespace tavrin::gui
