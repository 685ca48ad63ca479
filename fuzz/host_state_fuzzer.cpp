// The state in a host's project: restored, activated with the files that it names, and saved.

#include "listen.h"
#include "plugin/audio_block.h"
#include "plugin/tavrin_plugin.h"
#include "seeds.h"
#include "support/audio_files.h"
#include "support/text_reader.h"
#include "ui_state/ui_state.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace tavrin::fuzz {
namespace {

/// The files that the seeds name, by paths relative to the sandbox.
void write_files() {
    // The names must match those in seeds(), or the seeds would activate with nothing to load.
    const std::string wav = test::wav_file(test::sine_wave(200, 50));
    sandbox().write("samples/piano/C4v1.wav", wav);
    sandbox().write("set.sfz", "<region> sample=table.wav");
    sandbox().write("table.wav", wav);
    sandbox().write("scale.scl", "Fifths\n2\n3/2\n2/1\n");
}

/// Makes the sandbox the current folder. libFuzzer's own paths need the old one back.
class InSandbox {
public:
    // The member's initialiser has already run by now, so previous_ holds the folder from before
    // the change.
    InSandbox() { std::filesystem::current_path(sandbox().path()); }
    ~InSandbox() { std::filesystem::current_path(previous_); }

private:
    Path previous_ = std::filesystem::current_path();
};

/// Searching the rest of the machine for samples would be slow, and would not repeat elsewhere.
bool leaves_sandbox(const UiState& ui) {
    // A path that is not set counts as inside. The search is for two dots anywhere, so a harmless
    // name such as a..b is turned away as well.
    const auto is_outside = [](const std::optional<Path>& path) {
        return path && (path->is_absolute() || path->native().find("..") != std::string::npos);
    };
    return is_outside(ui.sample_set) || is_outside(ui.scala) ||
           std::ranges::any_of(ui.wavetables, is_outside);
}

// The writer takes every piece whole and returns its length, so the plug-in never sees a short
// write.
std::string save(const TavrinPlugin& plugin) {
    std::string bytes;
    const bool saved = plugin.save_state([&](std::span<const char> more) {
        bytes.append(more.begin(), more.end());
        return std::ssize(more);
    });
    require(saved, "the state can be saved");
    return bytes;
}

void play_block(TavrinPlugin& plugin, std::span<const Event> events) {
    // Both channels in one array: the left in the first 70 samples, the right in the next 70.
    std::array<float, 2 * BLOCK_FRAMES> samples{};
    {
        // The inner scope destroys the block before the samples are checked.
        AudioBlock block(plugin, std::array{&samples[0], &samples[BLOCK_FRAMES]}, BLOCK_FRAMES);
        for (const Event& event : events) block.play(0, event);
    }
    require_sound(samples);
}

} // namespace

void run(std::string_view input) {
    const Result<HostState> state = read_state(test::text_reader(input));
    if (!state) return;
    const UiState ui = UiState::from_json(state->ui_state.value_or(""));
    // Compares parsed states rather than text, since the input may be spaced or ordered
    // differently from what to_json() writes.
    require(UiState::from_json(ui.to_json()) == ui, "the editor's state reads back");
    if (leaves_sandbox(ui)) return;

    // Comes before the plug-in, so that relative names resolve in the sandbox, and so that the
    // plug-in is destroyed before the old folder returns.
    const InSandbox in_sandbox;
    // Looks in the sandbox, now the current folder. The files stay there, so later inputs find
    // them.
    if (!path_exists("set.sfz")) write_files();

    TavrinPlugin plugin([](ParamId) {});
    // The same bytes passed read_state() above, so a refusal here is a finding and not merely bad
    // input.
    require(plugin.load_state(test::text_reader(input)), "a sound state is taken");
    require(plugin.initialize(rate_for(input)), "activation succeeds");
    perform([&](std::span<const Event> events) { play_block(plugin, events); });

    const HostState saved = read_state(test::text_reader(save(plugin))).value();
    // The measure is what the plug-in holds after playing, not what the input said.
    require(saved.params == plugin.params().save().params, "the saved values read back");
}

Texts seeds() {
    // The third choice leaves a wavetable slot empty between two others and names an instrument
    // where audio belongs.
    const UiState choices[] = {
        {.preset = "Init"},
        {.last_midi = "song.mid", .sample_set = "set.sfz", .scala = "scale.scl"},
        {.sample_set = "samples/piano", .wavetables = {"table.wav", std::nullopt, "set.sfz"}},
        {.sample_set = "samples", .scala = "scale.scl", .wavetables = {"table.wav"}}};
    Texts states;
    for (const std::string& params : params_members()) {
        // The choices are taken in turn, so the fifth state has the first one again. The editor's
        // state is a string within the JSON, and dump() quotes and escapes it.
        const nlohmann::json ui_state = choices[states.size() % std::size(choices)].to_json();
        states.push_back('{' + params + R"(,"fields":{"ui_state":)" + ui_state.dump() + "}}");
    }
    return states;
}

Texts dictionary() {
    return params_words();
}

} // namespace tavrin::fuzz
