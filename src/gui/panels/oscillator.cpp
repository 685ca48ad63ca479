/*
 * Draws the oscillator panels: the first has its own, and the other two share one with tabs. Both
 * end in `osc_section`, which fills the title line, the wave selector, the preview and the knobs
 * from the parameter rows of a zero-based index. The wavetable waveform changes two things: a
 * table chooser joins the title line, and the position knob replaces the pulse width. Imported
 * tables are tracked in two places, the table index in `Shared` and the path in `AppState`.
 */
#include "gui/panels/oscillator.h"

#include "dsp/wavetable/factory_tables.h"
#include "dsp/wavetable/import.h"
#include "gui/graphs/osc_preview.h"
#include "gui/toolkit/layers.h"
#include "gui/widgets/combo.h"
#include "gui/widgets/frames.h"
#include "gui/widgets/knob.h"
#include "gui/widgets/switches.h"

namespace tavrin::gui {
namespace {

using MaybeRow = std::optional<ParamId>;
// An empty entry means that the oscillator lacks the control, and its knob or switch is then left
// out. The first oscillator has no sync because it is the one the others sync to.
constexpr std::array<MaybeRow, OSC_COUNT> FM_ROWS{param::osc1_fm, param::osc2_fm, std::nullopt};
constexpr std::array<MaybeRow, OSC_COUNT> SYNC_ROWS{std::nullopt, param::osc2_sync,
                                                    param::osc3_sync};

bool plays_table(const Shared& shared, std::size_t osc) {
    return shared.choice<Waveform>(OSC_ROWS[osc].wave) == Waveform::Wavetable;
}

/// The factory tables, the files in the user's folder, and the file dialog.
Menu table_menu(AppState& app, std::size_t osc) {
    const ParamId row = OSC_ROWS[osc].table;
    // Indices below `FACTORY_TABLE_COUNT` are factory tables; the count itself stands for an
    // imported file.
    const std::size_t current = app.shared.index(row);
    Menu menu;
    // The callbacks run later, when an entry is picked, so `row` and `i` are captured by value and
    // only the long-lived `app` by reference.
    for (std::size_t i = 0; i < FACTORY_TABLE_COUNT; ++i)
        menu.push_back({.text = std::string(TABLE_NAMES[i]),
                        .selected = i == current,
                        .pick = [&app, row, i] { app.shared.set_choice(row, i); }});

    // A file is marked only if an import is in use and its path is the one loaded for this
    // oscillator, as the index alone cannot tell files apart. The size test holds just for the
    // first file, since the menu has then only the factory entries, and so draws one separator.
    for (const Path& file : list_wavetables())
        menu.push_back(
            {.text = display_stem(file),
             .selected = current == FACTORY_TABLE_COUNT && file == app.wavetable_paths[osc],
             .separated = menu.size() == FACTORY_TABLE_COUNT,
             .pick = [&app, osc, file] { app.import_wavetable(osc, file); }});

    // Closing the dialog without a choice returns nothing, and the current table stays.
    const auto import = [&app, osc] {
        if (const std::optional<Path> file = app.ask_for_file({"Wavetable WAV", {"wav"}}))
            app.import_wavetable(osc, *file);
    };
    menu.push_back({.text = "Import WAV…", .separated = true, .pick = import});
    return menu;
}

void table_chooser(const Ui& ui, Rect rect, AppState& app, std::size_t osc) {
    const std::size_t choice = app.shared.index(OSC_ROWS[osc].table);
    const std::optional<Path>& file = app.wavetable_paths[osc];
    // The path may remain from an earlier import, so it is used only while the index points past
    // the factory tables.
    const std::string name = choice == FACTORY_TABLE_COUNT && file
                                 ? display_stem(*file)
                                 : std::string(TABLE_NAMES[choice]);
    // The menu is passed as a function, so the folder is listed only when `drop_down` asks for the
    // entries.
    drop_down(ui, {"wt", osc}, rect, trunc(name, 12), [&] { return table_menu(app, osc); });
}

void header_row(const Ui& ui, Rect line, AppState& app, std::size_t osc) {
    Row row = Row::from_right(line, 4);
    constexpr float OTHER_ITEMS_WIDTH = 150;
    // Leaves 150 points for the other items: a line of 220 gives the chooser 70, and one of 300
    // stops at 92. It is taken first and so stands at the far right.
    if (plays_table(app.shared, osc))
        table_chooser(ui, row.next(std::min(line.width() - OTHER_ITEMS_WIDTH, 92.0F)), app, osc);
    combo(ui, row.next(64), app.shared, OSC_ROWS[osc].warp);
    label(ui, row, "WARP", CAPTION);
    if (const MaybeRow sync = SYNC_ROWS[osc])
        tooltip(ui, led_toggle(ui, row, app.shared, *sync, ORANGE, "SYNC"), "Hard-sync to OSC 1");
}

void knobs(const Ui& ui, Rect area, Shared& shared, std::size_t osc) {
    const OscRows& rows = OSC_ROWS[osc];
    const std::vector<Knob> upper{rows.oct, rows.semi, rows.fine, rows.level, rows.warp_amt};
    // The first knob follows the waveform, so the rest of the row stays in place when the wave
    // changes.
    std::vector<Knob> lower{plays_table(shared, osc) ? rows.wtpos : rows.pw, rows.uni, rows.detune,
                            rows.spread};
    if (const MaybeRow fm = FM_ROWS[osc]) lower.emplace_back(*fm);

    const KnobRows places = two_knob_rows(area);
    // The lower row has four or five knobs. Taking the width from the upper five lines up both
    // rows even when FM is absent.
    const float cell_width = area.column(0, upper.size()).width();
    knob_cells(ui, places.upper, shared, upper, ORANGE, cell_width);
    knob_cells(ui, places.lower, shared, lower, ORANGE, cell_width);
}

void osc_section(const Ui& ui, Rect rect, Rect content, AppState& app, std::size_t osc) {
    header_row(ui, title_line(rect, 128), app, osc);
    // The preview gets what the knobs do not need: a width of 500 gives it 242 and leaves 250
    // after the gap. Below 368 it keeps 110, and the knobs get narrower.
    Rect left = content.cut_left(std::max(content.width() - 258, 110.0F), 8);
    selector_custom(ui, left.cut_top(CONTROL_HEIGHT, 6), app.shared, OSC_ROWS[osc].wave, ORANGE,
                    texts("SIN", "TRI", "SAW", "PLS", "WT"));
    osc_preview(ui, left, app.shared, osc);
    knobs(ui, content, app.shared, osc);
}

} // namespace

void first_osc_section(const Ui& ui, Rect rect, AppState& app) {
    // `panel` is an argument here, so the frame is drawn before `osc_section` puts anything on it.
    osc_section(ui, rect, panel(ui, rect, "OSC 1", ORANGE), app, 0);
}

void tabbed_osc_section(const Ui& ui, Rect rect, AppState& app) {
    const Rect content = panel(ui, rect, "", ORANGE);
    tabs(ui, title_line(rect, 18).cut_left(104), app.osc_tab, texts("OSC 2", "OSC 3"), ORANGE);
    // The tab is 0 or 1, and index 0 belongs to the first panel, so tab 0 shows index 1, "OSC 2".
    // Reading it after `tabs` lets a click take effect in the same frame.
    osc_section(ui, rect, content, app, 1 + app.osc_tab);
}

} // namespace tavrin::gui
