/*
 * Paints one preset as a card with its name, category stripe and small tags, and returns the mouse
 * response for the caller to act on. The tags are derived from the preset's parameter values, with
 * a different set for each engine. Nothing is loaded or changed here.
 */
#include "gui/panels/preset_card.h"

#include "gui/toolkit/layers.h"
#include "gui/widgets/frames.h"
#include "params/sections.h"
#include "util/text.h"

#include <fmt/format.h>

namespace tavrin::gui {
namespace {

using Tags = std::vector<std::string>;

Tags synth_tags(const ParamValues& p) {
    Tags tags{p.is_on(param::voice_mode) ? "MONO" : "POLY"};
    const auto plays_table = [&](const OscRows& osc) {
        return p.choice<Waveform>(osc.wave) == Waveform::Wavetable;
    };
    if (std::ranges::any_of(OSC_ROWS, plays_table)) tags.emplace_back("WT");
    if (p.is_on(param::arp_on)) tags.emplace_back("ARP");
    // At most one of the two appears: oscillator sync hides FM, and an FM amount of 0.01 or less
    // counts as none.
    if (p.is_on(param::osc2_sync))
        tags.emplace_back("SYNC");
    else if (p[param::osc1_fm] > 0.01F)
        tags.emplace_back("FM");
    return tags;
}

Tags tags_of(const Preset& preset) {
    switch (preset.values.choice<EngineKind>(param::engine)) {
    case EngineKind::ModeledPiano: return {"MODELED"};
    case EngineKind::Sampler: {
        // The tag is the first word of the set's name: "Grand-Piano v2" becomes "GRAND". Without a
        // dash or space the whole name is used.
        const std::string set = preset.sample_set.value_or("Sampler");
        return {to_upper(set.substr(0, set.find_first_of("- ")))};
    }
    default: return synth_tags(preset.values);
    }
}

/// Leaves the row without room if the tag does not fit, so that no later one takes its place.
void paint_tag(const Ui& ui, Row& row, std::string_view text, Color color) {
    const TextStyle style{8.5F, color.at(242)};
    const Rect box = row.next(ui.text_width(text, style) + 10);
    if (box.right > row.rest().right) return;
    ui.fill(box, color.at(35), 3);
    ui.text_in(box, CENTER, text, style);
}

void paint_background(const Ui& ui, Rect rect, const PresetCard& card, bool hovered) {
    // Being current outranks hovering, so the loaded preset looks the same under the pointer.
    if (card.current)
        ui.box(rect, FAINT.towards(card.color, 0.18F), card.color, 6, 1.5F);
    else if (hovered)
        ui.box(rect, Color::hex(0x272B33), OUTLINE.towards(card.color, 0.5F), 6);
    else
        ui.box(rect, FAINT, OUTLINE, 6);
    ui.fill(rect.shrunk(0, 8).cut_left(3), card.color, 2);
}

std::string hint(const PresetCard& card) {
    if (!card.needs_pack) return "Click to load · double-click to load and close";
    // Dereferences sample_set, so needs_pack may be true only for a preset that names a set.
    return fmt::format("This preset needs the sample set “{}” — install its sample pack",
                       *card.preset.sample_set);
}

} // namespace

Response preset_card(const Ui& ui, Id id, Rect rect, const PresetCard& card) {
    const Response response = ui.interact(id, rect);
    paint_background(ui, rect, card, response.hovered);
    // The 32 are the left margin of 12 and 20 on the right, which keep a long name clear of the
    // dot.
    ui.text(rect.top_left() + Point{12, 10}, LEFT_TOP, trunc(card.preset.name, 22),
            {13, card.current ? WHITE : TEXT}, rect.width() - 32);
    if (card.current) ui.disc({rect.right - 12, rect.top + 14}, 3.5F, card.color);

    Row tags =
        Row::from_left({rect.left + 12, rect.bottom - 21, rect.right - 6, rect.bottom - 6}, 4);
    // Comes first because tags that do not fit are dropped from the end.
    if (card.needs_pack) paint_tag(ui, tags, "NEEDS PACK", RED);
    for (const std::string& tag : tags_of(card.preset)) paint_tag(ui, tags, tag, card.color);

    if (response.resting) tooltip(ui, response, hint(card));
    return response;
}

} // namespace tavrin::gui
