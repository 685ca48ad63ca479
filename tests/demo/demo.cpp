// tavrin_demo PLUGIN OUT.wav PRESET: plays a phrase through the built plug-in.

#include "dsp/banks/sample_sets.h"
#include "host/library.h"
#include "host/plugin.h"
#include "presets/factory/factory_presets.h"
#include "support/audio_files.h"
#include "ui_state/ui_state.h"
#include "util/data_dir.h"
#include "util/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <thread>

namespace tavrin {
namespace {

using namespace host;
using namespace std::chrono_literals;

// The lengths below follow from this rate: a step of 12000 frames is a quarter of a second.
constexpr unsigned RATE = 48000;
constexpr std::size_t BLOCK_FRAMES = 256;
constexpr std::size_t STEP_FRAMES = RATE / 4;
// The five notes of a chord start on steps 0 to 4, so the sixth step leaves time to hear the whole
// chord: a bar is 72000 frames, or 1.5 seconds.
constexpr std::size_t BAR_FRAMES = 6 * STEP_FRAMES;

/// Am9, Fmaj7, G6 and C, a bar each.
constexpr int CHORDS[][5] = {
    {45, 52, 60, 64, 71}, {41, 53, 57, 64, 69}, {43, 55, 59, 64, 67}, {48, 55, 60, 64, 72}};
// Four bars and three seconds in which the last chord can die away make 432000 frames, or nine
// seconds.
constexpr std::size_t TOTAL_FRAMES = std::size(CHORDS) * BAR_FRAMES + 3 * RATE;

/// Each chord is spread from the bass up, and held to the end of its bar.
std::vector<Message> phrase() {
    std::vector<Message> messages;
    std::size_t bar = 0;
    for (const auto& chord : CHORDS) {
        for (std::size_t step = 0; step < std::size(chord); ++step)
            messages.push_back({bar + step * STEP_FRAMES, NoteOn{chord[step]}});
        bar += BAR_FRAMES;
        // The keys go up 3000 frames before the bar line. Key 64 is in each of the chords, so it
        // has to be released before the next bar presses it again. The messages also stay in order
        // of time, as the last note starts 48000 frames into the bar and the releases come at
        // 69000.
        for (const int key : chord) messages.push_back({bar - STEP_FRAMES / 4, NoteOff{key}});
    }
    return messages;
}

// The names passed over are gathered on the way, so that a failed search can list every preset.
Preset find_preset(std::string_view name) {
    std::string names;
    for (const Preset& preset : factory_presets()) {
        if (equal_ignoring_ascii_case(preset.name, name)) return preset;
        names += "\n  " + preset.name;
    }
    throw std::runtime_error(fmt::format("There is no preset \"{}\". These are:{}", name, names));
}

/// The set that a sampler preset names, or else the first.
Path find_sample_set(const Preset& preset) {
    // Without a name in the preset, value_or compares the set's name with itself, which the first
    // set passes. An empty list falls through to the error.
    for (const SampleSet& set : list_sets(samples_dir()))
        if (set.name == preset.sample_set.value_or(set.name)) return set.path;
    throw std::runtime_error(fmt::format("\"{}\" needs {} in {}", preset.name,
                                         preset.sample_set.value_or("a sample set"),
                                         samples_dir().string()));
}

/// A host cannot ask whether the set has loaded. It can only listen.
void wait_for_sample_set(Plugin& plugin) {
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    // Each pass presses key 60 and renders a quarter of a second. A peak of exactly 0 is taken to
    // mean that there is no set yet.
    while (plugin.render(STEP_FRAMES, {{0, NoteOn{60}}}).peak() == 0) {
        require(std::chrono::steady_clock::now() < deadline, "The sample set did not load");
        std::this_thread::sleep_for(100ms);
    }
}

Stereo play(const Path& plugin_path, const Preset& preset) {
    const std::unique_ptr<Plugin> plugin = Plugin::load(plugin_path);
    if (preset.values.choice<EngineKind>(param::engine) == EngineKind::Sampler) {
        // The path of the set travels in the UI state, beside the parameter values. The plug-in is
        // then activated early, because the wait has to render.
        plugin->load_patch(preset.values, UiState{.sample_set = find_sample_set(preset)}.to_json());
        plugin->activate(RATE, BLOCK_FRAMES);
        wait_for_sample_set(*plugin);
    } else {
        plugin->load_patch(preset.values);
    }
    // For a sampler this is the second activation, after the wait has played notes of its own. For
    // the other engines it is the first.
    plugin->activate(RATE, BLOCK_FRAMES);
    return plugin->render(TOTAL_FRAMES, phrase(), BLOCK_FRAMES);
}

void write_wav(const Path& path, const Stereo& audio) {
    // The two sides are interleaved frame by frame, left first, to suit the two channels declared
    // below.
    std::vector<double> values;
    for (std::size_t frame = 0; frame < audio.left.size(); ++frame) {
        values.push_back(static_cast<double>(audio.left[frame]));
        values.push_back(static_cast<double>(audio.right[frame]));
    }
    const Result<void> written =
        write_file(path, test::wav_file(values, {.channels = 2, .rate = RATE}));
    if (!written) throw std::runtime_error(path.string() + ": " + written.error());
}

void run(const Path& plugin_path, const Path& wav_path, std::string_view preset_name) {
    const Preset preset = find_preset(preset_name);
    const Stereo audio = play(plugin_path, preset);
    // This comes before the writing, so a silent run leaves the output path untouched.
    require(audio.peak() > 0.001F, "The plug-in made no sound");
    write_wav(wav_path, audio);
    fmt::print("Played \"{}\" into {}\n", preset.name, wav_path.string());
}

} // namespace
} // namespace tavrin

// The handler belongs to the whole body, so an exception from any step ends as one line on stderr
// and exit status 1. The four arguments include the program's own name.
int main(int argc, char** argv) try {
    tavrin::host::require(argc == 4, "Usage: tavrin_demo PLUGIN OUT.wav PRESET");
    tavrin::run(argv[1], argv[2], argv[3]);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
