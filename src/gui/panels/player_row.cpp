/*
 * Runs the transport for MIDI files: buttons to start one while nothing plays, otherwise Stop,
 * loop, tempo, parts and a position bar. The tempo field has two states, told apart by
 * app.tempo_text: without a value it is a button to drag, with one it is a text field. Either may
 * return a tempo in BPM, which is turned into a speed relative to the song's own.
 */
#include "gui/panels/player_row.h"

#include "gui/panels/parts_menu.h"
#include "gui/toolkit/layers.h"
#include "gui/toolkit/text_field.h"
#include "gui/widgets/buttons.h"
#include "util/text.h"

#include <fmt/format.h>

namespace tavrin::gui {
namespace {

constexpr float BPM_PER_POINT = 0.5F;

/// In a narrower row the items close up, and the Stop button keeps only its sign.
constexpr float FULL_WIDTH = 240;

void start_buttons(const Ui& ui, Row& row, AppState& app) {
    const std::optional<Path> last = app.player.last_midi;
    const std::string hint = last ? "Play " + last->filename().native() : "Open a MIDI file first";
    // A click dereferences `last`, so has_value() has to keep the button from reporting one while
    // there is no file.
    if (button(ui, row, {"▶ Play", hint, last.has_value()})) app.play_file(*last);
    if (button(ui, row, {"Open…", "Choose a .mid file (or drop one on the window)"}))
        if (const std::optional<Path> file = app.ask_for_file({"MIDI", {"mid", "midi"}}))
            app.play_file(*file);
}

void loop_toggle(const Ui& ui, Row& row, bool& loop) {
    constexpr float LAMP_WIDTH = 14;
    TextStyle style{9};
    Rect rect = row.next(LAMP_WIDTH + 2 + ui.text_width("LOOP", style)).with_height(18);
    if (ui.interact({"loop"}, rect).clicked) loop = !loop;
    if (!loop) style.color = TEXT_DIM;
    ui.disc(rect.cut_left(LAMP_WIDTH).center(), 4, loop ? ORANGE : TRACK);
    ui.text_in(rect, RIGHT, "LOOP", style);
}

std::string clock_text(double seconds) {
    // Fractions are dropped and minutes do not roll over into hours: 125.9 gives "2:05" and 3700
    // gives "61:40".
    const auto whole = saturate<std::uint32_t>(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

std::string tempo_hint(const Player& song) {
    return fmt::format(
        "{}  {} / {}\nPlayback tempo (original {:.0f} BPM)\nDrag or type · double-click = original",
        song.name, clock_text(static_cast<double>(song.position.load())), clock_text(song.duration),
        song.bpm);
}

/// The field while a number is typed into it. Enter or a click elsewhere gives that number.
std::optional<float> typed_tempo(const Ui& ui, Rect rect, std::optional<std::string>& text,
                                 float original) {
    // Requires `text` to hold a value; resetting it below is what closes the field.
    const TextFieldResponse field = text_field(ui, {"tempo text"}, rect, *text, Focus::Take);
    // Still being edited: no tempo is given until focus is lost, apart from a double click or
    // Escape.
    if (field.focused && !field.double_clicked && !ui.escape_pressed()) return std::nullopt;

    // Only the first word counts, so "120 BPM" is read as 120.
    const std::optional<float> number = parse_number<float>(first_word(*text));
    text.reset();
    if (field.double_clicked) return original; // whose first click opened the field
    // Escape, unreadable text and infinity all leave the tempo as it was.
    return number && std::isfinite(*number) && !ui.escape_pressed() ? number : std::nullopt;
}

std::optional<float> dragged_tempo(const Ui& ui, Rect rect, const Player& song,
                                   std::optional<std::string>& text) {
    const float bpm = song.bpm * song.speed.load();
    const Response response = ui.interact({"tempo"}, rect, Sense::Drag);
    paint_button_frame(ui, rect, response);
    ui.text_in(rect.shrunk(3, 0), CENTER, fmt::format("{:.0f} BPM", bpm), {BUTTON_TEXT_SIZE});
    if (response.resting) tooltip(ui, response, tempo_hint(song));

    if (response.double_clicked) return song.bpm;
    // Opens the text field with the current tempo to five digits, such as 133.33.
    if (response.clicked) text = fmt::format("{:.5g}", bpm);
    if (!response.dragged) return std::nullopt;
    // Right and up are faster, as y grows downwards: a drag of (10, -4) adds 7 BPM.
    return bpm + (response.drag.x - response.drag.y) * BPM_PER_POINT;
}

void tempo_field(const Ui& ui, Rect rect, const Player& song, AppState& app) {
    std::optional<float> bpm;
    // Not an either-or: a click in here fills tempo_text, and the next line then shows the text
    // field in the same frame.
    if (!app.tempo_text) bpm = dragged_tempo(ui, rect, song, app.tempo_text);
    if (app.tempo_text) bpm = typed_tempo(ui, rect, app.tempo_text, song.bpm);
    // Typing 90 for a song of 120 BPM gives speed 0.75. The lower bound avoids dividing by zero.
    if (bpm) app.player.set_speed(*bpm / std::max(song.bpm, 1.0F));
}

void position_bar(const Ui& ui, Rect bar, const Player& song) {
    // The minimum keeps a song without length from dividing by zero.
    const float played = song.position.load() / std::max(static_cast<float>(song.duration), 0.001F);
    ui.fill(bar, WELL, 2);
    ui.fill(bar.between(bar.left, bar.x_at(std::clamp(played, 0.0F, 1.0F))), ORANGE, 2);
}

} // namespace

void player_row(const Ui& ui, Rect area, AppState& app) {
    const bool narrow = area.width() < FULL_WIDTH;
    const float gap = narrow ? 3 : 6;
    Row row = Row::from_left(area.cut_top(CONTROL_HEIGHT, 2), gap);
    const Player* const song = app.player.playing();
    if (!song) {
        // Otherwise a half-typed tempo would reappear with the next song.
        app.tempo_text.reset();
        start_buttons(ui, row, app);
        return loop_toggle(ui, row, app.player.loop_playback);
    }

    const bool stop = button(ui, row, narrow ? Button{"■", "Stop"} : Button{"■ Stop"});
    loop_toggle(ui, row, app.player.loop_playback);
    Rect rest = row.rest();
    // Cut off first, so that the parts menu fills whatever is left.
    tempo_field(ui, rest.cut_right(54, gap), *song, app);
    parts_menu(ui, rest, *song, app.player, app.shared);
    position_bar(ui, area.cut_top(4), *song);
    // Stopping waits until the end because `song` points to what the player is playing, and the
    // calls above still read it.
    if (stop) app.player.stop();
}

} // namespace tavrin::gui
