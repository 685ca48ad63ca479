/*
 * Holds what both plug-in formats share. A folder is loaded as VST3 and a file as CLAP; the rest
 * is built on the virtual `load_state` and `process`. Values travel as a JSON state, which
 * `load_patch` fills with every row of `PARAMS`. `render` cuts a long stretch into blocks and
 * renumbers the messages for each.
 */
#include "host/plugin.h"

#include "host/clap_plugin.h"
#include "host/vst3_plugin.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace tavrin::host {

float Stereo::peak(std::size_t from) const {
    float largest = 0;
    for (const std::vector<float>* channel : {&left, &right}) {
        for (const float sample : std::span(*channel).subspan(from)) {
            // `std::max` would keep `largest` when compared with NaN, so a NaN has to be returned
            // by hand.
            if (std::isnan(sample)) return sample;
            largest = std::max(largest, std::abs(sample));
        }
    }
    return largest;
}

std::unique_ptr<Plugin> Plugin::load(const Path& path) {
    if (is_folder(path)) return std::make_unique<Vst3Plugin>(path);
    return std::make_unique<ClapPlugin>(path);
}

void Plugin::load_values(const std::vector<test::Setting>& values,
                         const std::optional<std::string>& ui_state) {
    nlohmann::json state{{"params", nlohmann::json::object()}};
    for (const auto& [row, value] : values) state["params"][std::string(PARAMS[row].id)] = value;
    if (ui_state) state["fields"]["ui_state"] = *ui_state;
    require(load_state(state.dump()), "the plug-in refused the state");
}

void Plugin::load_patch(const ParamValues& values, const std::optional<std::string>& ui_state) {
    std::vector<test::Setting> rows;
    for (const ParamInfo& info : PARAMS) rows.emplace_back(info.row, values[info.row]);
    load_values(rows, ui_state);
}

Stereo Plugin::render(std::size_t frames, std::span<const Message> messages,
                      std::size_t block_frames) {
    // A sample that the plug-in fails to write stays NaN.
    Stereo audio{std::vector(frames, NAN), std::vector(frames, NAN)};
    std::vector<Message> due;
    auto next = messages.begin();
    for (std::size_t start = 0; start < frames; start += block_frames) {
        const std::size_t count = std::min(block_frames, frames - start);
        due.clear();
        // With blocks of 256, a message at frame 300 goes into the second block as frame 44. One
        // at or past `frames` is never sent.
        for (; next != messages.end() && next->frame < start + count; ++next)
            due.push_back({next->frame - start, next->content});
        process(std::span(audio.left).subspan(start, count),
                std::span(audio.right).subspan(start, count), due);
    }
    return audio;
}

} // namespace tavrin::host
