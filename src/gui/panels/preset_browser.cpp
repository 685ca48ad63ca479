/*
 * Shows the presets as cards in a floating window, grouped by category and filtered by a search
 * text and a category chip. On each frame the groups are found anew, then their heights are added
 * up for the scroll area, and then the cards are drawn. Cards refer to presets by position in the
 * full list, so a click can load one whatever the filter hides. Search, category and the open flag
 * live in AppState and outlast the frame.
 */
#include "gui/panels/preset_browser.h"

#include "gui/panels/preset_card.h"
#include "gui/panels/preset_categories.h"
#include "gui/toolkit/layers.h"
#include "gui/toolkit/text_field.h"
#include "gui/widgets/frames.h"
#include "util/text.h"

#include <fmt/format.h>

namespace tavrin::gui {
namespace {

using Categories = std::vector<std::string_view>;

constexpr float MIN_CARD_WIDTH = 170;
constexpr float CARD_HEIGHT = 62;
constexpr float CARD_GAP = 10;
constexpr float HEADING_HEIGHT = 20;
constexpr float SCROLL_LANE = 8;

/// The presets of one category that the search finds, as positions in the list.
struct Group {
    // Rounds up, so 7 presets in 3 columns take 3 rows; `columns` must not be 0.
    std::size_t rows(std::size_t columns) const { return (presets.size() + columns - 1) / columns; }

    /// With the heading above and the gap below.
    float height(std::size_t columns) const {
        // Has to agree with what group_of_cards cuts: 3 rows give 20 + 6 + 3 × 72 + 10 = 252.
        return HEADING_HEIGHT + 6 + static_cast<float>(rows(columns)) * (CARD_HEIGHT + CARD_GAP) +
               10;
    }

    std::string_view category;
    std::vector<std::size_t> presets;
};

std::vector<Group> matching_groups(const AppState& app, const Categories& categories) {
    const std::vector<Preset>& presets = app.presets.all();
    const std::string query = to_lower(app.search);
    std::vector<Group> groups;
    for (const std::string_view category : categories) {
        // Without a chosen category, value_or yields the category itself, so none is skipped.
        if (app.browser_category.value_or(category) != category) continue;
        Group group{category};
        // The position in the full list is kept, as load_preset and current_index count that way.
        for (std::size_t i = 0; i < presets.size(); ++i)
            if (presets[i].category == category &&
                (query.empty() || to_lower(presets[i].name).find(query) != std::string::npos))
                group.presets.push_back(i);
        // A category without matches is dropped, so no heading stands above nothing.
        if (!group.presets.empty()) groups.push_back(std::move(group));
    }
    return groups;
}

/// The search field and the category chips, on as many lines of `area` as they need.
void top_row(const Ui& ui, Rect& area, AppState& app, const Categories& categories) {
    // Cuts from the caller's area, so each further line of chips moves the cards down.
    const auto next_line = [&] { return Row::from_left(area.cut_top(22, 6)); };
    Row row = next_line();
    text_field(ui, {"search"}, row.next(220), app.search, Focus::OnClick, "Search presets…");
    row.skip(8);

    const auto chip = [&](std::string_view text, std::optional<std::string_view> value,
                          Color color) {
        const float width = ui.text_width(text, {11}) + 14;
        // Checked before the chip is placed, so it moves to a new line whole.
        if (width > row.rest().width()) row = next_line();
        const Rect rect = row.next(width).with_height(CONTROL_HEIGHT);
        const Response response = ui.interact({text}, rect);
        // For "All" the value is nullopt, which matches when no category is chosen. Clicking a
        // selected chip clears the choice, so it leads back to "All".
        const bool selected = app.browser_category == value;
        if (response.clicked) app.browser_category = selected ? std::nullopt : value;
        ui.box(rect, selected ? color.at(114) : WELL, response.hovered ? HOVERED_OUTLINE : OUTLINE,
               10);
        ui.text_in(rect, CENTER, text, {11, selected ? WHITE : TEXT_MUTED});
    };
    chip("All", std::nullopt, BLUE);
    for (const std::string_view name : categories) chip(name, name, category_color(name));
}

void heading(const Ui& ui, Rect line, const Group& group) {
    Row row = Row::from_left(line);
    ui.fill(row.next(4).with_height(14), category_color(group.category), 2);
    label(ui, row, to_upper(group.category), {12});
    label(ui, row, fmt::to_string(group.presets.size()), {10, TEXT_DIM});
}

void card(const Ui& ui, Rect rect, AppState& app, std::size_t index) {
    const Preset& preset = app.presets.all()[index];
    // A pack is reported as needed only if the preset names a sample set and no installed one has
    // that name.
    const Response response =
        preset_card(ui, {"card", index}, rect,
                    {.preset = preset,
                     .color = category_color(preset.category),
                     .current = index == app.presets.current_index(),
                     .needs_pack = preset.sample_set && !app.samples.named(*preset.sample_set)});
    if (response.clicked) app.load_preset(index);
    if (response.double_clicked) app.browser_open = false;
}

void group_of_cards(const Ui& ui, Rect area, AppState& app, const Group& group,
                    std::size_t columns) {
    heading(ui, area.cut_top(HEADING_HEIGHT, 6), group);
    Rect line;
    for (std::size_t i = 0; i < group.presets.size(); ++i) {
        // Index 0 always starts a line, so `line` is set before its first use.
        if (i % columns == 0) line = area.cut_top(CARD_HEIGHT, CARD_GAP);
        // Lines out of sight are still cut from the area, so the others keep their places; only
        // their cards are skipped.
        if (ui.is_visible(line))
            card(ui, line.column(i % columns, columns, CARD_GAP), app, group.presets[i]);
    }
}

void content(const Ui& ui, Rect area, AppState& app) {
    // Taken from all presets and not from the matches, so the chips stay put while a search is
    // typed.
    const Categories categories = preset_categories(app.presets.all());
    top_row(ui, area, app, categories);
    area.top += 6;

    const std::vector<Group> groups = matching_groups(app, categories);
    // One gap is added because n cards have only n - 1 gaps between them. A width of 734 gives 740
    // / 180, so 4 columns; a very narrow window still gets one.
    const auto columns = std::max<std::size_t>(
        saturate<std::size_t>((area.width() - 4 + CARD_GAP) / (MIN_CARD_WIDTH + CARD_GAP)), 1);
    float height = 0;
    for (const Group& group : groups) height += group.height(columns);

    // The lane for scrolling lies to the right of the content and is taken off again inside,
    // together with the margin of 4 that the column count allows for.
    area.right += SCROLL_LANE;
    scroll_area(ui, {"presets"}, area, height, [&](const Ui& list, Rect rest) {
        rest.right -= SCROLL_LANE + 4;
        for (const Group& group : groups)
            group_of_cards(list, rest.cut_top(group.height(columns)), app, group, columns);
    });
}

} // namespace

void preset_browser(const Ui& ui, AppState& app) {
    if (!app.browser_open) return;
    // Follows the screen within limits: on one of 1000 × 600 the window is 720 × 468.
    const WindowStyle style{.title = "Presets",
                            .size = {std::clamp(ui.screen().width() * 0.72F, 640.0F, 1180.0F),
                                     std::clamp(ui.screen().height() * 0.78F, 420.0F, 860.0F)},
                            .min_size = Size{400, 300},
                            .title_size = 14,
                            .radius = 14};
    const bool closed = floating_window(
        ui, style, [&](const Ui& window, Rect area) { content(window, area, app); });
    // Escape works like the close button; a double click on a card clears the same flag from
    // inside the content.
    if (closed || ui.escape_pressed()) app.browser_open = false;
}

} // namespace tavrin::gui
