#include "editor_load.h"

#include "host/plugin.h"
#include "meters.h"
#include "scenes.h"
#include "support/virtual_screen.h"
#include "ui_state/ui_state.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>
#include <vector>

namespace tavrin::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int TICKS_A_SECOND = 60;
constexpr int MEASURED_TICKS = 10 * TICKS_A_SECOND;
constexpr int WARM_UP_TICKS = 2 * TICKS_A_SECOND; // fonts, shaders, the chord's attack
constexpr std::array CHORD{48, 60, 64, 67, 71};
constexpr int WIDTH = 1460, HEIGHT = 960;

/// A tick that the editor lets pass, so as to leave the host's thread to the host, returns at once;
/// one that runs a frame takes far longer than this, as building the frame alone does.
constexpr auto SHORTEST_FRAME = std::chrono::microseconds(200);

struct Run {
    double cores;
    double frames_a_second;
};

/// A host's GUI thread, which also plays the sound, as one would in step with its timer.
class Host {
public:
    Host(host::Plugin& plugin, bool chord) : plugin_(plugin), chord_pending_(chord) {}

    /// One period of the timer: the sound meanwhile, then the tick. Answers whether the editor
    /// ran a frame.
    bool tick(int number) {
        const auto due =
            static_cast<std::size_t>(static_cast<double>(number + 1) * RATE / TICKS_A_SECOND);
        for (; rendered_ < due; rendered_ += BLOCK_FRAMES) plugin_.process(left_, right_, notes());
        const auto start = Clock::now();
        plugin_.editor().tick();
        return Clock::now() - start >= SHORTEST_FRAME;
    }

private:
    std::vector<host::Message> notes() {
        std::vector<host::Message> chord;
        if (std::exchange(chord_pending_, false))
            for (const int key : CHORD) chord.push_back({0, host::NoteOn{key}});
        return chord;
    }

    host::Plugin& plugin_;
    bool chord_pending_;
    std::size_t rendered_ = 0;
    std::array<float, BLOCK_FRAMES> left_{}, right_{};
};

double process_seconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
}

Run run_editor(const Path& build, bool chord) {
    test::VirtualScreen screen;
    const test::WindowId frame = screen.open_frame(WIDTH, HEIGHT);
    const auto plugin = host::Plugin::load(build);
    plugin->load_patch(factory_preset("Trance Supersaw"), UiState{}.to_json());
    plugin->activate(RATE, BLOCK_FRAMES);
    if (!plugin->editor().open(frame)) throw std::runtime_error("the editor does not open");

    Host host(*plugin, chord);
    auto next = Clock::now();
    int frames = 0;
    double cpu_start = 0;
    Clock::time_point wall_start;
    for (int number = 0; number < WARM_UP_TICKS + MEASURED_TICKS; ++number) {
        if (number == WARM_UP_TICKS) {
            cpu_start = process_seconds();
            wall_start = Clock::now();
        }
        const bool ran = host.tick(number);
        if (number >= WARM_UP_TICKS && ran) ++frames;
        next += std::chrono::microseconds(1'000'000 / TICKS_A_SECOND);
        std::this_thread::sleep_until(next);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - wall_start).count();
    const double cpu = process_seconds() - cpu_start;
    plugin->editor().close();
    return {cpu / wall, frames / wall};
}

} // namespace

EditorLoad measure_editor_load(const Path& build) {
    EditorLoad best{UNMEASURED, UNMEASURED, 0};
    for (int run = 0; run < RUNS; ++run) {
        best.idle_cores = std::min(best.idle_cores, run_editor(build, false).cores);
        const Run chord = run_editor(build, true);
        if (chord.cores < best.chord_cores) {
            best.chord_cores = chord.cores;
            best.frames_a_second = chord.frames_a_second;
        }
    }
    return best;
}

} // namespace tavrin::bench
