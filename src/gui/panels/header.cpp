/*
 * Draws the band at the top of the window and carries out its buttons. The logo has a fixed space
 * on the left; the preset controls and the actions then advance one shared row, and the status
 * strip gets what they leave. Presets, randomizing and the save dialog's name go through
 * `AppState`, while the status readings come from the atomics in `Shared`.
 */
#include "gui/panels/header.h"

#include "gui/widgets/buttons.h"
#include "gui/widgets/frames.h"
#include "params/limits.h"
#include "presets/randomize.h"

#include <fmt/format.h>

namespace tavrin::gui {
namespace {

constexpr std::size_t INIT_PRESET = 0;
constexpr float ALARMING_LOAD = 0.7F;

void logo(const Ui& ui, Rect area) {
    constexpr std::string_view NAME = "TAVRIN";
    constexpr std::array COLORS{ORANGE, YELLOW, GREEN, CYAN, BLUE, VIOLET};
    Row row = Row::from_left(area, 3);
    // Letters and colours are paired by index, so a longer name needs as many more colours.
    for (std::size_t i = 0; i < NAME.size(); ++i)
        label(ui, row, NAME.substr(i, 1), {22, COLORS[i]});
    row.skip(8);
    label(ui, row, "POLYPHONIC SYNTHESIZER", {9.5F, TEXT_DIM});
}

void preset_controls(const Ui& ui, Row& row, AppState& app) {
    const std::size_t count = app.presets.all().size();
    // `count` is added before the subtraction because the index is unsigned: of 10 presets, index
    // 0 leads to 9 instead of wrapping round. The list must not be empty, as `count` is the
    // divisor.
    if (button(ui, row, {"◀", "Previous preset"}))
        app.load_preset((app.presets.current_index() + count - 1) % count);

    const Preset& preset = app.presets.current();
    const std::string text =
        fmt::format("{}{}   ·  {}   …", trunc(preset.name, 40),
                    app.presets.is_modified(app.shared.snapshot()) ? " *" : "", preset.category);
    // A long name is condensed before the button grows, so that "▶" stays under the pointer.
    const Rect rect = row.next(std::clamp(0.8F * button_width(ui, text), 240.0F, 360.0F));
    if (button(ui, {"preset"}, rect, {text, "Browse presets"}))
        app.browser_open = !app.browser_open;

    if (button(ui, row, {"▶", "Next preset"}))
        app.load_preset((app.presets.current_index() + 1) % count);
}

void actions(const Ui& ui, Row& row, AppState& app) {
    if (button(ui, row, {"Save", "Save current sound as a user preset"})) {
        const Preset& preset = app.presets.current();
        // A user preset keeps its name, so that it can be saved under it again; a factory preset
        // is offered as a copy.
        app.save_name = preset.user ? preset.name : preset.name + " Copy";
    }
    if (button(ui, row, {"Init", "Reset all parameters"})) app.load_preset(INIT_PRESET);
    // Scaling by a million keeps the fraction of the time in the integer: 12.5 becomes 12500000.
    if (button(ui, row, {"Random", "Generate a random patch"}))
        randomize(app.shared, saturate<std::uint64_t>(app.last_time * 1e6));
    if (button(ui, row, {"Panic", "All notes off"})) app.controller.send(Event::all_notes_off());
}

// The pianos have fixed limits; the voices parameter counts only for the other engines.
std::size_t voice_limit(const Shared& shared) {
    switch (shared.choice<EngineKind>(param::engine)) {
    case EngineKind::ModeledPiano: return MODELED_PIANO_VOICES;
    case EngineKind::Sampler: return SAMPLER_VOICES;
    default: return shared.index(param::voices);
    }
}

std::string host_text(const Shared& shared) {
    std::string text = fmt::format("{:.1f} kHz", shared.sample_rate.load() / 1000);
    // A tempo of zero or less is left out, so the text may be just "48.0 kHz".
    if (const float tempo = shared.host_tempo.load(); tempo > 0)
        text += fmt::format(" · {:.0f} BPM", tempo);
    return text;
}

void status_strip(const Ui& ui, Rect area, const Shared& shared) {
    constexpr float MIDI_SOURCE_WIDTH = 84;
    Row row = Row::from_right(area);
    const float load = shared.cpu_load.load();
    // The load is a fraction: 0.7 shows as 70.0% and is still in the normal colour, as only more
    // than that turns red.
    stat(ui, row, "CPU", fmt::format("{:.1f}%", load * 100), 44, load > ALARMING_LOAD ? RED : TEXT);
    stat(ui, row, "VOICES", fmt::format("{}/{}", shared.active_voices.load(), voice_limit(shared)),
         44);
    stat(ui, row, "HOST", host_text(shared), 130);
    // The row fills from the right, so the leftmost item is the one dropped when space runs out.
    if (row.rest().width() < MIDI_SOURCE_WIDTH) return;
    label(ui, row, "from host", {11, TEXT_MUTED});
    label(ui, row, "MIDI", {9.5F, TEXT_DIM});
}

} // namespace

void header_band(const Ui& ui, Rect rect, AppState& app) {
    ui.box(rect, BODY, OUTLINE, PANEL_RADIUS);
    logo(ui, rect.shrunk(16, 0));

    Row row = Row::from_left(rect.between(rect.left + 330, rect.right - 12));
    preset_controls(ui, row, app);
    row.skip(6);
    actions(ui, row, app);
    status_strip(ui, row.rest(), app.shared);
}

} // namespace tavrin::gui
