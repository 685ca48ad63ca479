#pragma once

#include "host/plugin.h"
#include "support/sandbox.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavrin::bench {

inline constexpr double RATE = 48000;
inline constexpr std::size_t BLOCK_FRAMES = 256;

/// Blocks enough for a 99.9th percentile to mean something: eight seconds.
inline constexpr std::size_t SCENE_FRAMES = 1500 * BLOCK_FRAMES;

/// A sound, and what is played on it.
struct Scene {
    std::string name;
    ParamValues values;
    std::vector<host::Message> messages; ///< Their frames count from the end of the lead-in.
    std::vector<host::Message> lead_in_messages;
    double lead_in_seconds = 0; ///< Played first, and not measured.
    std::optional<Path> sample_set;
};

/// The scenes that are timed. The sampler's instrument is written into `sandbox`.
std::vector<Scene> timed_scenes(const test::Sandbox& sandbox);

/// One phrase on every factory preset that needs no sample set.
std::vector<Scene> preset_scenes();

/// The values of the factory preset of that name.
ParamValues factory_preset(std::string_view name);

/// A new instance of a build that has played the scene's lead-in.
std::unique_ptr<host::Plugin> stage(const Path& build, const Scene& scene);

} // namespace tavrin::bench
