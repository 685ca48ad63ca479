#pragma once

#include <array>
#include <cstdint>
#include <variant>

// What a host sends with a block. Nothing is checked, so that a test can send nonsense.

namespace tavrin::host {

struct NoteOn {
    int key;
    double velocity = 0.8;
};

struct NoteOff {
    int key;
};

/// CLAP takes the bytes. VST3 takes controllers, pressure and bend through the MIDI mapping.
struct Midi {
    std::array<std::uint8_t, 3> bytes;

    static constexpr Midi of(int status, int first, int second) {
        return {{static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(first),
                 static_cast<std::uint8_t>(second)}};
    }
    static constexpr Midi controller(int number, int value, int channel = 0) {
        return of(0xB0 | channel, number, value);
    }
    static constexpr Midi pedal(bool down) { return controller(64, down ? 127 : 0); }
    static constexpr Midi pressure(int value, int channel = 0) {
        return of(0xD0 | channel, value, 0);
    }
    static constexpr Midi bend(int value_of_14_bits, int channel = 0) {
        return of(0xE0 | channel, value_of_14_bits & 0x7F, value_of_14_bits >> 7);
    }
};

struct ParamChange {
    std::uint32_t id;
    double normalized;
};

struct Message {
    std::size_t frame;
    std::variant<NoteOn, NoteOff, Midi, ParamChange> content;
};

} // namespace tavrin::host
