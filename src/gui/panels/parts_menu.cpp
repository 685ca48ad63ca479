/*
 * Offers a drop-down for muting and unmuting the channels of a song. The button carries a summary
 * of the enabled parts, and the popup holds the shortcuts, one checkbox per channel and sometimes
 * a tip. Each choice goes to the player as a complete channel mask, and the texts are worked out
 * again from enabled_parts on each call, so no selection is stored here.
 */
#include "gui/panels/parts_menu.h"

#include "gui/toolkit/layers.h"
#include "gui/widgets/buttons.h"
#include "gui/widgets/combo.h"

#include <fmt/format.h>

#include <bit>

namespace tavrin::gui {
namespace {

constexpr auto POLY_TIP = texts("Tip: switch Voice Mode to POLY to hear", "all parts together");
constexpr float TIP_LINE_HEIGHT = 13;
constexpr float SHORTCUTS_HEIGHT = 22;

// The test for all parts comes first, so a song whose only channel is enabled reads "All parts"
// and not "Ch 1".
std::string summary(const Player& song) {
    const ChannelMask enabled = enabled_parts(song);
    const int count = std::popcount(enabled);
    if (count == std::ssize(song.channels)) return "All parts";
    if (count == 0) return "No parts";
    if (count > 1) return fmt::format("{} parts", count);
    // Just one bit is set here, so its position is the channel: mask 0b1000 gives 3, shown as "Ch
    // 4".
    const int channel = std::countr_zero(enabled);
    return fmt::format("{}{}", song.melody == channel ? "Melody · ch" : "Ch ", channel + 1);
}

// The first match wins, so a melody with an average pitch of 40 is not called bass. The text
// brings its own separator, as it is appended directly to the note count.
std::string_view role(const Player& song, const ChannelStats& part) {
    if (song.melody == part.channel) return " · melody";
    if (part.avg_pitch < 45) return " · bass";
    return part.max_polyphony >= 3 ? " · chords" : "";
}

void shortcuts(const Ui& ui, Rect line, const Player& song, FilePlayer& player) {
    Row row = Row::from_left(line);
    const auto shortcut = [&](std::string_view text, ChannelMask mask) {
        if (button(ui, row, {.text = text, .height = SMALL_BUTTON_HEIGHT}))
            player.set_channel_mask(mask);
    };
    shortcut("All", ALL_CHANNELS);
    if (song.melody) shortcut("Melody only", channel_bit(*song.melody));
    shortcut("None", 0);
}

void part_line(const Ui& ui, Rect line, const Player& song, const ChannelStats& part,
               FilePlayer& player) {
    const ChannelMask bit = channel_bit(part.channel);
    const std::string text =
        fmt::format("Ch {} · {} notes{}", part.channel + 1, part.notes, role(song, part));
    // XOR flips this channel and keeps the others: 0b0101 with bit 0b0100 becomes 0b0001.
    if (checkbox(ui, {"part", part.channel}, line, text, (enabled_parts(song) & bit) != 0))
        player.set_channel_mask(enabled_parts(song) ^ bit);
}

} // namespace

void parts_menu(const Ui& ui, Rect rect, const Player& song, FilePlayer& player,
                const Shared& shared) {
    constexpr Id ID{"parts"};
    drop_down_button(ui, ID, rect, summary(song));

    // Worth showing only while the synth plays several enabled parts in a mode other than POLY.
    const bool tip = shared.choice<EngineKind>(param::engine) == EngineKind::Synth &&
                     shared.choice<VoiceMode>(param::voice_mode) != VoiceMode::Poly &&
                     std::popcount(enabled_parts(song)) > 1;
    // Must add up to what the popup cuts from its area below; a new line there needs its height
    // here.
    const float height = SHORTCUTS_HEIGHT + SEPARATOR_HEIGHT +
                         MENU_LINE_HEIGHT * static_cast<float>(song.channels.size()) +
                         (tip ? SEPARATOR_HEIGHT + POLY_TIP.size() * TIP_LINE_HEIGHT : 0);

    popup(ui, ID, rect, {210, height}, [&](const Ui& list, Rect area) {
        area = area.shrunk(3, 0);
        shortcuts(list, area.cut_top(SHORTCUTS_HEIGHT), song, player);
        separator(list, area);
        for (const ChannelStats& part : song.channels)
            part_line(list, area.cut_top(MENU_LINE_HEIGHT), song, part, player);
        if (!tip) return;
        separator(list, area);
        for (const std::string_view line : POLY_TIP)
            list.text_in(area.cut_top(TIP_LINE_HEIGHT), LEFT, line, {9.5F, YELLOW});
    });
}

} // namespace tavrin::gui
