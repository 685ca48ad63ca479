/*
 * Builds the scenes that the benchmarks play, and brings a plug-in to the point where a scene can
 * be measured. A scene is plain data: held() makes the common form, which others extend, and the
 * lists of scenes are put together from these. stage() then loads a build, applies the scene's
 * values and sample set, and renders the lead-in, leaving `messages` for the caller to play.
 */
#include "scenes.h"

#include "meters.h"
#include "presets/factory/factory_presets.h"
#include "support/audio_files.h"
#include "ui_state/ui_state.h"

#include <fmt/core.h>

namespace tavrin::bench {
namespace {

using namespace host;

// The largest scene holds 64 keys, 36 to 99, which stays within MIDI's 0 to 127.
constexpr int LOWEST_KEY = 36;

// clang-format off
constexpr Settings HEAVIEST{
    {param::osc1_wave, "Saw"}, {param::osc1_uni, 7}, {param::osc1_fm, 0.3},
    {param::osc2_wave, "Wavetable"}, {param::osc2_uni, 7}, {param::osc2_fm, 0.3},
    {param::osc2_level, 0.6}, {param::osc2_wtpos, 0.5},
    {param::osc2_warp, "Bend"}, {param::osc2_warp_amt, 0.5},
    {param::osc3_wave, "Sine"}, {param::osc3_uni, 7}, {param::osc3_level, 0.6},
    {param::filt_type, "Ladder"}, {param::filt2_on, "On"}, {param::filt2_type, "Comb+"},
    {param::drive, 0.4}, {param::oversample, "Always"}};
// clang-format on

ParamValues with_all_effects(ParamValues values) {
    // The values were passed by copy, so the caller's set keeps its effects as they were.
    for (const ParamId row : FX_ON_ROWS) values[row] = 1;
    return values;
}

/// Neighbouring keys, held throughout.
Scene held(std::string_view name, const ParamValues& values, int keys) {
    Scene scene{.name = fmt::format("{}, {} {}", name, keys, keys == 1 ? "note" : "notes"),
                .values = values,
                .lead_in_seconds = 0.5};
    // No scene built here sends a NoteOff for these keys, so they still sound when the measured
    // part begins.
    for (int i = 0; i < keys; ++i) scene.lead_in_messages.push_back({0, NoteOn{LOWEST_KEY + i}});
    return scene;
}

/// Strings die away, so the keys are struck again in turn.
Scene modeled_grand(int keys) {
    // Two seconds, in which each key is struck once. With 32 keys a strike comes every 3000
    // frames, 128 in the whole scene; with one key, every 96000 frames, four in all.
    constexpr std::size_t ROUND_FRAMES = 2 * static_cast<std::size_t>(RATE);
    Scene scene = held("Modeled Grand", factory_preset("Modeled Grand"), keys);
    scene.lead_in_messages.push_back({0, Midi::pedal(true)});
    // Multiplying before dividing keeps the strikes evenly spread when the keys do not divide the
    // round exactly.
    for (int i = 0; i * ROUND_FRAMES / keys < SCENE_FRAMES; ++i)
        scene.messages.push_back({i * ROUND_FRAMES / keys, NoteOn{LOWEST_KEY + i % keys}});
    return scene;
}

Scene sampler(const test::Sandbox& sandbox, int keys) {
    // Counts both channels, so the file has 200000 frames, and the loop from 20000 to 180000 lies
    // inside it.
    constexpr std::size_t LOOP_VALUES = 400'000;
    // Written under the name that the region below refers to, and in the same folder.
    sandbox.write("loop.wav", test::wav_file(test::sine_wave(LOOP_VALUES, 400, 0.1),
                                             {.channels = 2, .rate = 44100}));
    Scene scene = held("Sampler", Settings{{param::engine, "Sampler"}}.values, keys);
    scene.sample_set = sandbox.write("loop.sfz", "<region> sample=loop.wav pitch_keycenter=60 "
                                                 "loop_mode=loop_continuous loop_start=20000 "
                                                 "loop_end=180000");
    return scene;
}

// The key is released after one second of a 31 second lead-in, which leaves 30 seconds of rest.
// There are no messages, so the measured part is the idle plug-in alone.
Scene idle() {
    return {.name = "Init, idle for 30 s",
            .values = factory_preset("Init"),
            .lead_in_messages = {{0, NoteOn{60}}, {static_cast<std::size_t>(RATE), NoteOff{60}}},
            .lead_in_seconds = 31};
}

/// The plug-in loads its bank in the background, and tells a host of it only by sounding.
void await_bank(Plugin& plugin) {
    // Each try strikes the key again and renders one block. The deadline is in wall time, because
    // the loading does not run on this thread's clock.
    const double deadline = wall_seconds() + 10;
    while (plugin.render(BLOCK_FRAMES, {{0, NoteOn{60}}}).peak() == 0)
        if (wall_seconds() > deadline) throw std::runtime_error("the sampler stays silent");
}

} // namespace

std::vector<Scene> timed_scenes(const test::Sandbox& sandbox) {
    std::vector<Scene> scenes;
    for (const int keys : {16, 1}) {
        scenes.push_back(held("Init", factory_preset("Init"), keys));
        scenes.push_back(held("Trance Supersaw", factory_preset("Trance Supersaw"), keys));
        scenes.push_back(held("Heaviest", with_all_effects(HEAVIEST.values), keys));
        // The piano and the sampler get more keys than the other sounds in the first pass, 32 and
        // 64 instead of 16.
        scenes.push_back(modeled_grand(keys == 1 ? 1 : 32));
        scenes.push_back(sampler(sandbox, keys == 1 ? 1 : 64));
    }
    scenes.push_back(held("All ten effects", with_all_effects(factory_preset("Init")), 1));
    scenes.push_back(idle());
    return scenes;
}

std::vector<Scene> preset_scenes() {
    // The second note starts at frame 5003, which is offset 139 of block 19.
    constexpr std::size_t FRAMES_APART = 5003; // so that the notes fall inside blocks
    constexpr std::size_t FRAMES_HELD = SCENE_FRAMES / 2;
    constexpr std::array KEYS{36, 48, 60, 64, 67, 83};
    std::vector<Message> phrase;
    for (std::size_t i = 0; i < KEYS.size(); ++i)
        phrase.push_back({i * FRAMES_APART, NoteOn{KEYS[i]}});
    // A separate loop keeps the phrase in order of frames: the last key goes down at 25015, before
    // the first is released at 192000. The last release, at 217015, leaves about 3.5 seconds for
    // the tails.
    for (std::size_t i = 0; i < KEYS.size(); ++i)
        phrase.push_back({i * FRAMES_APART + FRAMES_HELD, NoteOff{KEYS[i]}});

    std::vector<Scene> scenes;
    for (const Preset& sound : factory_presets()) {
        if (sound.values.choice<EngineKind>(param::engine) != EngineKind::Sampler)
            scenes.push_back({.name = sound.name, .values = sound.values, .messages = phrase});
    }
    return scenes;
}

ParamValues factory_preset(std::string_view name) {
    for (const Preset& candidate : factory_presets())
        if (candidate.name == name) return candidate.values;
    // Reached only when no name matches exactly.
    throw std::invalid_argument(fmt::format("no preset is called {}", name));
}

std::unique_ptr<Plugin> stage(const Path& build, const Scene& scene) {
    auto plugin = Plugin::load(build);
    plugin->load_patch(scene.values, UiState{.sample_set = scene.sample_set}.to_json());
    plugin->activate(RATE, BLOCK_FRAMES);
    if (scene.sample_set) {
        // Must follow the first activation, since it renders, and must come before the next two,
        // which clear away the notes it played.
        await_bank(*plugin);
        // A new engine, which has played nothing. Activated again at the same rate, the engine
        // would only be reset, and a reset does not fade the volume in as a new engine does.
        plugin->activate(RATE / 2, BLOCK_FRAMES);
        plugin->activate(RATE, BLOCK_FRAMES);
    }
    // Half a second is 24000 frames. A scene without a lead-in, such as those of preset_scenes(),
    // asks for none.
    plugin->render(static_cast<std::size_t>(scene.lead_in_seconds * RATE), scene.lead_in_messages,
                   BLOCK_FRAMES);
    return plugin;
}

} // namespace tavrin::bench
