#pragma once

#include <cstddef>
#include <cstdint>

namespace tavrin {

/// A MIDI note number, below `NOTE_COUNT`.
using Note = std::uint8_t;
inline constexpr std::size_t NOTE_COUNT = 128;

/// The strings of a piano have no dampers from this note up.
inline constexpr Note FIRST_UNDAMPED_PIANO_NOTE = 89;

/// A message to the engine, from the host, the editor or the player.
struct Event {
    enum class Tag : std::uint8_t {
        NoteOn,
        NoteOff,
        PitchBend,
        ModWheel,
        Sustain,
        Aftertouch,
        AllNotesOff
    };

    Tag tag = Tag::AllNotesOff;
    Note note = 0;
    float value = 0; ///< -1..1 for a bend, 0 or 1 for the pedal, otherwise 0..1.

    static constexpr Event note_on(Note key, float velocity) {
        return {Tag::NoteOn, key, velocity};
    }
    static constexpr Event note_off(Note key) { return {Tag::NoteOff, key}; }
    static constexpr Event pitch_bend(float bend) { return {Tag::PitchBend, 0, bend}; }
    static constexpr Event mod_wheel(float wheel) { return {Tag::ModWheel, 0, wheel}; }
    static constexpr Event sustain(bool down) { return {Tag::Sustain, 0, down ? 1.0F : 0.0F}; }
    static constexpr Event aftertouch(float pressure) { return {Tag::Aftertouch, 0, pressure}; }
    static constexpr Event all_notes_off() { return {Tag::AllNotesOff}; }

    /// A key let go, or the pedal lifted.
    constexpr bool lets_go() const {
        return tag == Tag::NoteOff || (tag == Tag::Sustain && value <= 0);
    }

    bool operator==(const Event&) const = default;
};

} // namespace tavrin
