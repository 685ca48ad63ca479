// Prints the tables of docs/performance.md. Usage: bench [OTHER_BUILD]

#include "cost.h"
#include "editor_frame.h"
#include "editor_load.h"
#include "host/library.h"
#include "meters.h"
#include "scenes.h"
#include "sound_difference.h"
#include "startup.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

namespace tavrin::bench {
namespace {

const char* const BUILD = TAVRIN_CLAP_PATH;

// Takes the column titles already joined by bars, and adds the outer bars and the rule below them.
void print_heading(std::string_view columns) {
    fmt::print("\n| {} |\n|", columns);
    // Counting down to 0 inclusive gives one rule more than there are bars: "a | b | c" has two
    // bars and gets three.
    for (auto n = std::ranges::count(columns, '|'); n >= 0; --n) fmt::print("---|");
    fmt::print("\n");
}

void print_costs(const std::vector<Scene>& scenes, const std::optional<Path>& other) {
    // This choice and the one in each row must agree on `other`, or the cells no longer match the
    // heading.
    print_heading(other ? "scene | % of a core | 99.9 % block, µs | other, % | other, µs | ratio"
                        : "scene | % of a core | 99.9 % block, µs");
    for (const Scene& scene : scenes) {
        Cost ours, theirs;
        for (int run = 0; run < RUNS; ++run) { // in turn, so that both meet the same conditions
            ours.measure(BUILD, scene);
            if (other) theirs.measure(*other, scene);
        }
        fmt::print("| {} | {:.2f} | {:.0f} |", scene.name, ours.core_percent,
                   ours.slow_block_microseconds);
        if (other) {
            // A ratio above 1 means that the other build takes more of the core than this one.
            fmt::print(" {:.2f} | {:.0f} | {:.1f} |", theirs.core_percent,
                       theirs.slow_block_microseconds, theirs.core_percent / ours.core_percent);
        }
        fmt::print("\n");
    }
}

/// The left channel, then the right.
std::vector<float> record(const Path& build, const Scene& scene) {
    // The plug-in that stage() returns is a temporary, which lives until render() has returned and
    // the statement ends.
    host::Stereo sound = stage(build, scene)->render(SCENE_FRAMES, scene.messages, BLOCK_FRAMES);
    // Joined, the sound has 768000 samples, of which those from index 384000 on are the right
    // channel.
    sound.left.insert(sound.left.end(), sound.right.begin(), sound.right.end());
    // A member of a local is not moved from implicitly, so without std::move the whole vector
    // would be copied.
    return std::move(sound.left);
}

// The other build is the reference, so the pitch examined is its strongest partial and the
// residual is measured against its level. Empty when both builds are silent.
std::optional<SoundDifference> compare(const Scene& scene, const Path& other) {
    return sound_difference(record(BUILD, scene), record(other, scene), RATE);
}

void print_difference(std::string_view name, const SoundDifference& difference) {
    fmt::print("| {} | {:.5f} | {:.5f} | {:.0f} |\n", name, difference.band_db, difference.cents,
               difference.residual_db);
}

void print_preset_differences(const Path& other) {
    const std::vector<Scene> presets = preset_scenes();
    const auto count = static_cast<double>(presets.size());
    // The residual is a level in dB and can be negative, so its maximum has to start from minus
    // infinity. The other two figures are absolute distances, for which 0 is low enough.
    SoundDifference mean{}, worst{.residual_db = -UNMEASURED};
    for (const Scene& preset : presets) {
        // A preset on which both builds are silent has no difference, and value() then throws,
        // which ends the program.
        const SoundDifference difference = compare(preset, other).value();
        for (const auto figure :
             {&SoundDifference::band_db, &SoundDifference::cents, &SoundDifference::residual_db}) {
            // Dividing each term by the count makes the sum the mean. The worst is taken for each
            // figure by itself, so its three numbers can come from different presets.
            mean.*figure += difference.*figure / count;
            worst.*figure = std::max(worst.*figure, difference.*figure);
        }
    }
    print_difference(fmt::format("{} presets, mean", presets.size()), mean);
    print_difference(fmt::format("{} presets, worst", presets.size()), worst);
}

void print_differences(const std::vector<Scene>& scenes, const Path& other) {
    print_heading("difference in sound | band levels, dB | pitch, cents | residual, dB");
    for (const Scene& scene : scenes) {
        if (const auto difference = compare(scene, other))
            print_difference(scene.name, *difference);
        else
            fmt::print("| {} | both silent | | |\n", scene.name);
    }
    print_preset_differences(other);
}

/// The modelled piano has the longest history to forget: its strings.
void print_resets(const std::vector<Scene>& scenes, const std::optional<Path>& other) {
    // The name must be exactly the one that held() composes for 32 keys, as the result is
    // dereferenced to get the scene.
    const auto grand = std::ranges::find(scenes, "Modeled Grand, 32 notes", &Scene::name);
    const auto print = [&](std::string_view name, const Path& build) {
        ResetCost cost;
        cost.measure(build, *grand);
        fmt::print("| {} | {:.0f} | {:.0f} |\n", name, cost.warm, cost.cold);
    };
    print_heading(fmt::format("reset after \"{}\" | µs | from a cold cache, µs", grand->name));
    print("this", BUILD);
    if (other) print("other", *other);
}

void print_activation(std::string_view name, const Path& build) {
    const Activation activation = measure_activation(build);
    fmt::print("| {} | {:.1f} | {:.1f} | {:.1f} | {:.1f} |\n", name, activation.first,
               activation.second, activation.again, activation.megabytes);
}

// Always measures the loader linked into this program, so there is no row for another build.
void print_bank_load(const test::Sandbox& sandbox) {
    const BankLoad load = measure_bank_load(sandbox);
    print_heading("WAV set, MB | ready after, s | bank, MB | peak memory, MB");
    fmt::print("| {:.0f} | {:.2f} | {:.0f} | {:.0f} |\n", load.file_megabytes, load.seconds,
               load.bank_megabytes, load.peak_megabytes);
}

void print_editor_load(std::string_view name, const Path& build) {
    // This takes about two minutes for a build: five runs, each with an idle and a chord pass of
    // 12 seconds, warm-up included.
    const EditorLoad load = measure_editor_load(build);
    fmt::print("| {} | {:.2f} | {:.2f} | {:.0f} |\n", name, load.idle_cores, load.chord_cores,
               load.frames_a_second);
}

void print_editor_loads(const std::optional<Path>& other) {
    print_heading("open editor | idle, cores | holding a chord, cores | frames a second");
    print_editor_load("this", BUILD);
    if (other) print_editor_load("other", *other);
}

void run(const std::optional<Path>& other) {
    // Declared before the scenes, so that it outlives them: a sampler scene holds the path of a
    // file written here.
    const test::Sandbox sandbox;
    fmt::print("{}; {:.0f} Hz, blocks of {} frames, best of {} runs.\n", processor_name(), RATE,
               BLOCK_FRAMES, RUNS);

    // Comes before the libraries are held below, as a first activation would otherwise find the
    // tables already built.
    print_heading("build | first activation, ms | second instance, ms | again, ms | instance, MB");
    print_activation("this", BUILD);
    if (other) print_activation("other", *other);

    // From here on the libraries stay loaded, so that each builds its tables only once.
    const host::Library ours(BUILD), theirs(other.value_or(BUILD));
    const std::vector<Scene> scenes = timed_scenes(sandbox);
    print_costs(scenes, other);
    print_resets(scenes, other);
    if (other) print_differences(scenes, *other);
    print_bank_load(sandbox);
    fmt::print("\nOne frame of the editor: {:.2f} ms.\n", editor_frame_milliseconds());
    print_editor_loads(other);
}

} // namespace
} // namespace tavrin::bench

int main(int argc, char** argv) try {
    // Line buffering lets each finished row appear at once, even when the output goes to a file or
    // a pipe. It must be set before anything is printed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Only the first argument is read; without one, the tables have no columns or rows for another
    // build.
    tavrin::bench::run(argc > 1 ? std::optional<tavrin::Path>(argv[1]) : std::nullopt);
} catch (const std::exception& error) {
    std::fprintf(stderr, "bench: %s\n", error.what());
    return 1;
}
