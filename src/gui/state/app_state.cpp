/*
 * Carries out the editor's actions that involve the instrument, the remembered choices and the
 * toast together. Importing a wavetable or a scale reads and checks the file first, so a failure
 * changes nothing but the message. The paths kept on success are what a project stores, and
 * restoring takes them back and has the files read again.
 */
#include "gui/state/app_state.h"

#include "dsp/tuning/scala.h"
#include "dsp/wavetable/import.h"
#include "presets/user_presets.h"
#include "ui_state/install_files.h"
#include "util/data_dir.h"

#include <fmt/format.h>

namespace tavrin::gui {
namespace {

std::optional<Path> if_it_exists(const std::optional<Path>& path) {
    return path && path_exists(*path) ? path : std::nullopt;
}

} // namespace

// The instrument and the bank are kept by reference, so both must outlive this object.
AppState::AppState(Shared& instrument, BankLoader& bank, window::FilePicker picker)
    : shared(instrument), file_picker(std::move(picker)), samples(bank) {}

// The index must be one of the list's, because the selection is not checked.
void AppState::load_preset(std::size_t index) {
    presets.select(index);
    const Preset& preset = presets.current();
    for (const ParamInfo& info : PARAMS) shared.set_plain(info.row, preset.values[info.row]);

    // A preset that names no set leaves the chosen one alone. If the named set is missing, the
    // parameters are loaded all the same and the earlier choice stays.
    if (!preset.sample_set) return;
    if (const SampleSet* set = samples.named(*preset.sample_set))
        samples.choose(set->path);
    else
        toast.show(fmt::format("Sample set “{}” is not installed.", *preset.sample_set));
}

void AppState::save_preset(std::string_view name) {
    std::optional<std::string> set_name;
    // The set is stored by name, which load_preset looks up again, and only when the sampler is
    // the engine in use.
    if (shared.choice<EngineKind>(param::engine) == EngineKind::Sampler && samples.chosen())
        set_name = samples.chosen()->name;

    Result<Preset> saved = save_user_preset(name, shared, set_name);
    if (!saved) return toast.show("Save failed: " + saved.error());
    // The message comes first because the next line moves the preset away.
    toast.show(fmt::format("Saved “{}” to {}", saved->name, presets_dir().native()));
    presets.add_saved(std::move(*saved));
}

void AppState::import_wavetable(std::size_t osc, const Path& path) {
    const auto table = load_wav(path);
    if (!table) return toast.show("Could not import wavetable: " + table.error());

    toast.show(fmt::format("Wavetable “{}” · {} frames → OSC {}", (*table)->name, (*table)->frames,
                           osc + 1));
    // The table goes in before the two choices that select it, so that they do not pick up the
    // previous one.
    shared.set_custom_wavetable(osc, *table);
    shared.set_choice(OSC_ROWS[osc].wave, Waveform::Wavetable);
    shared.set_choice(OSC_ROWS[osc].table, TableChoice::Custom);
    wavetable_paths[osc] = path;
}

void AppState::load_scale(const Path& path) {
    const Result<std::string> text = read_text_file(path);
    if (!text) return toast.show(fmt::format("Could not read {}: {}", path.native(), text.error()));
    Result<Scale> scale = parse_scl(*text);
    if (!scale) return toast.show("Not a valid .scl file: " + scale.error());

    toast.show(
        fmt::format("Tuning “{}” · {} notes per octave", scale->description, scale->cents.size()));
    shared.set_scala(std::make_shared<const Scale>(std::move(*scale)));
    shared.set_choice(param::tuning, TuningSystem::ScalaFile);
    scala_path = path;
}

std::optional<Path> AppState::ask_for_file(const window::FileFilter& filter) {
    keyboard.release_computer_keys(); // their releases would go to the dialog
    const Result<std::optional<Path>> answer = file_picker(filter);
    if (!answer) toast.show(answer.error());
    // No file and an error look the same to the caller, but the error has been shown.
    return answer.value_or(std::nullopt);
}

UiState AppState::ui_state() const {
    return {.last_midi = player.last_midi,
            .preset = presets.current().name,
            .sample_set = samples.path(),
            .scala = scala_path,
            .wavetables = wavetable_paths};
}

void AppState::restore(const UiState& state) {
    // A name that is not in the list leaves the selection as it was.
    if (const std::optional<std::size_t> index = presets.find(state.preset)) presets.select(*index);
    player.last_midi = if_it_exists(state.last_midi);
    samples.choose(if_it_exists(state.sample_set));
    // The path exists but is not listed, as happens with a set installed since the last scan.
    if (samples.path() && !samples.chosen()) samples.rescan();

    // A file that the editor forgets must also stop sounding, or the project would not sound as it
    // does now when it is next opened.
    const InstalledFiles installed = install_files(state, shared);
    // The member still holds the old choice here, so it tells whether a scale was in use. It must
    // be tested before it is overwritten; the same goes for each oscillator's wavetable below.
    if (scala_path && !installed.scala) shared.set_scala(nullptr);
    scala_path = installed.scala ? state.scala : std::nullopt;
    for (std::size_t osc = 0; osc < OSC_COUNT; ++osc) {
        if (wavetable_paths[osc] && !installed.wavetables[osc])
            shared.set_custom_wavetable(osc, nullptr);
        wavetable_paths[osc] = installed.wavetables[osc] ? state.wavetables[osc] : std::nullopt;
    }
}

} // namespace tavrin::gui
