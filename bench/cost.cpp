#include "cost.h"

#include <algorithm>
#include <numeric>

namespace tavrin::bench {
namespace {

std::vector<double> block_seconds(host::Plugin& plugin, const Scene& scene) {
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

} // namespace

void Cost::measure(const Path& build, const Scene& scene) {
    std::vector<double> seconds = block_seconds(*stage(build, scene), scene);
    std::ranges::sort(seconds);
    const double total = std::accumulate(seconds.begin(), seconds.end(), 0.0);
    const double slow_block = seconds[seconds.size() * 999 / 1000];

    core_percent = std::min(core_percent, 100 * total / (SCENE_FRAMES / RATE));
    slow_block_microseconds = std::min(slow_block_microseconds, 1e6 * slow_block);
}

} // namespace tavrin::bench
