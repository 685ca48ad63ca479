#pragma once

#include "gui/state/analyzer.h"
#include "gui/state/file_player.h"
#include "gui/state/keyboard.h"
#include "gui/state/output_meter.h"
#include "gui/state/preset_list.h"
#include "gui/state/sample_choice.h"
#include "gui/state/toast.h"
#include "shared/shared.h"
#include "ui_state/ui_state.h"
#include "window/file_dialog/file_picker.h"

namespace tavrin::gui {

/// All that the editor knows beside the parameters, and the actions that touch several parts of it.
/// Each action reports to the toast.
struct AppState {
    AppState(Shared& instrument, BankLoader& bank, window::FilePicker picker);

    void load_preset(std::size_t index);
    void save_preset(std::string_view name);
    void import_wavetable(std::size_t osc, const Path& path);
    void load_scale(const Path& path);
    void play_file(const Path& path) { toast.show(player.play_file(path)); }

    /// Waits for the user's answer to the file dialog.
    std::optional<Path> ask_for_file(const window::FileFilter& filter);

    /// What a project remembers.
    UiState ui_state() const;
    /// Makes these the choices, whatever they were, and reads the files again. Sets no parameter.
    void restore(const UiState& state);

    Shared& shared;
    Controller controller{shared};
    window::FilePicker file_picker;

    PresetList presets;
    SampleChoice samples;
    std::optional<Path> scala_path;
    std::array<std::optional<Path>, OSC_COUNT> wavetable_paths;
    FilePlayer player{controller};
    Keyboard keyboard{controller};
    Analyzer analyzer;
    std::array<OutputMeter, 2> meters;
    Toast toast;
    double last_time = 0; ///< Of the present frame, in seconds since the window opened.

    // What is on show
    std::size_t osc_tab = 0;
    std::size_t filter_tab = 0;
    std::size_t mod_tab = 0;
    FxKind fx_selected = FxKind::Reverb;
    bool browser_open = false;
    std::string search;
    std::optional<std::string_view> browser_category; ///< All of them if there is none.
    std::optional<std::string> save_name;             ///< While the Save Preset window is open.
    std::optional<std::string> tempo_text;            ///< While a playback tempo is being typed.
};

} // namespace tavrin::gui
