#pragma once

#include "host/plugin.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace tavrin::test {

/// A player with no taste: any note, any controller, any parameter, in blocks of any size.
class RandomPerformance {
public:
    static constexpr std::size_t MAX_FRAMES = 8192;

    struct Block {
        std::size_t frames;
        std::vector<host::Message> messages;
    };

    RandomPerformance(const host::Plugin& plugin, unsigned seed) : plugin_(plugin), random_(seed) {}

    /// Moves every parameter, and then the engine to the given one.
    Block new_patch(EngineKind engine) {
        Block block{MAX_FRAMES, {}};
        for (const host::Parameter& parameter : plugin_.parameters())
            block.messages.push_back({0, host::ParamChange{parameter.id, value()}});
        block.messages[param::engine].content =
            host::ParamChange{plugin_.id_of(param::engine), static_cast<double>(engine) / 2};
        return block;
    }

    /// No two of its messages share a frame, since VST3 would not keep their order.
    Block next_block() {
        Block block{static_cast<std::size_t>(std::pow(MAX_FRAMES, value())), {}};
        const auto gap = [&] { return below(static_cast<int>(block.frames) / 4 + 1); };
        for (std::size_t frame = gap(); frame < block.frames; frame += 1 + gap())
            block.messages.push_back(message(frame));
        return block;
    }

    /// Lets go of each key that is down, one by one, and of the pedal.
    std::vector<host::Message> let_go() const {
        std::vector<host::Message> messages{{0, host::Midi::pedal(false)}};
        for (const int key : held_) messages.push_back({0, host::NoteOff{key}});
        return messages;
    }

private:
    int below(int limit) { return std::uniform_int_distribution(0, limit - 1)(random_); }

    /// From 0 to 1, and often at an end, where things break.
    double value() {
        return std::clamp(std::uniform_real_distribution(-0.1, 1.1)(random_), 0.0, 1.0);
    }

    host::Message message(std::size_t frame) {
        const int key = below(128);
        switch (below(10)) {
        case 0: return {frame, host::Midi::pedal(below(2) == 0)};
        case 1: return {frame, host::Midi::bend(below(16384), below(16))};
        case 2: return {frame, host::Midi::controller(1, below(128), below(16))};
        case 3: return {frame, host::Midi::pressure(below(128), below(16))};
        case 4:
        case 5: return {frame, host::ParamChange{any_parameter(), value()}};
        case 6:
        case 7: return {frame, host::NoteOff{held_.empty() ? key : take_held_key()}};
        default:
            if (std::ranges::count(held_, key) == 0) held_.push_back(key);
            return {frame, host::NoteOn{key, value()}};
        }
    }

    std::uint32_t any_parameter() {
        // Changing these under held keys is what strands notes.
        constexpr ParamId ROUTING[] = {param::engine, param::voice_mode, param::voices,
                                       param::arp_on, param::arp_latch};
        return plugin_.id_of(below(4) == 0 ? ROUTING[below(std::size(ROUTING))]
                                           : static_cast<ParamId>(below(PARAM_COUNT)));
    }

    int take_held_key() {
        const int key = held_[below(static_cast<int>(held_.size()))];
        std::erase(held_, key);
        return key;
    }

    const host::Plugin& plugin_;
    std::mt19937 random_;
    std::vector<int> held_;
};

} // namespace tavrin::test
