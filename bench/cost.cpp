/*
 * Times a plug-in's audio work in thread CPU time on a staged scene. Both measurements take a
 * fresh instance from stage(), so the lead-in has been played before the clock starts. Results are
 * only ever lowered from their starting infinity, so calls can be repeated or interleaved with
 * those for another build.
 */
#include "cost.h"

#include <algorithm>
#include <numeric>

namespace tavrin::bench {
namespace {

std::vector<double> block_seconds(host::Plugin& plugin, const Scene& scene) {
    // Messages are sorted into blocks before any timing. Frame 300 goes to block 1 at offset 44; a
    // frame at or past SCENE_FRAMES makes at() throw.
    std::vector<std::vector<host::Message>> blocks(SCENE_FRAMES / BLOCK_FRAMES);
    for (const auto& [frame, content] : scene.messages)
        blocks.at(frame / BLOCK_FRAMES).push_back({frame % BLOCK_FRAMES, content});

    std::array<float, BLOCK_FRAMES> left{}, right{};
    std::vector<double> seconds;
    for (const std::vector<host::Message>& messages : blocks) {
        const double start = thread_seconds();
        plugin.process(left, right, messages);
        seconds.push_back(thread_seconds() - start);
    }
    return seconds;
}

/// With other memory than the plug-in's, as other programs do.
void fill_caches() {
    constexpr std::size_t BEYOND_ANY_CACHE = 256 << 20;
    // Static, so that it is allocated only once.
    static std::vector<char> other(BEYOND_ANY_CACHE);
    for (char& byte : other) byte = static_cast<char>(byte + 1);
}

} // namespace

void Cost::measure(const Path& build, const Scene& scene) {
    std::vector<double> seconds = block_seconds(*stage(build, scene), scene);
    std::ranges::sort(seconds);
    const double total = std::accumulate(seconds.begin(), seconds.end(), 0.0);
    // With 1500 blocks the index is 1498, the second slowest block.
    const double slow_block = seconds[seconds.size() * 999 / 1000];

    core_percent = std::min(core_percent, 100 * total / (SCENE_FRAMES / RATE));
    slow_block_microseconds = std::min(slow_block_microseconds, 1e6 * slow_block);
}

void ResetCost::measure(const Path& build, const Scene& scene) {
    for (int run = 0; run < RUNS; ++run) {
        for (const bool after_other_work : {false, true}) {
            // A new instance for each reading, so that the reset always has a played scene to
            // clear.
            const std::unique_ptr<host::Plugin> plugin = stage(build, scene);
            plugin->render(SCENE_FRAMES, scene.messages, BLOCK_FRAMES);
            if (after_other_work) fill_caches();
            const double start = thread_seconds();
            plugin->reset();
            double& best = after_other_work ? cold : warm;
            best = std::min(best, 1e6 * (thread_seconds() - start));
        }
    }
}

} // namespace tavrin::bench
