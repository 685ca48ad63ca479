/*
 * Turns a host's notes, controls and raw MIDI bytes into engine events. `translate_midi` unpacks
 * and scales, then hands on to the other functions, which limit the values and refuse NaN.
 */
#include "plugin/host_events.h"

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {

constexpr int ALL_KEYS = -1;
constexpr double MAX_7_BITS = 127;
constexpr double MAX_14_BITS = 16383;

enum class MidiStatus : std::uint8_t {
    NoteOff = 0x80,
    NoteOn = 0x90,
    Controller = 0xB0,
    ChannelPressure = 0xD0,
    PitchBend = 0xE0,
};

bool is_key(int key) {
    return key >= 0 && key < static_cast<int>(NOTE_COUNT);
}

float to_unit(double value) {
    // std::clamp lets NaN through, so the callers refuse it first.
    return static_cast<float>(std::clamp(value, 0.0, 1.0));
}

} // namespace

std::optional<Event> translate_note_on(int key, double velocity) {
    if (!is_key(key) || std::isnan(velocity)) return std::nullopt;
    const auto note = static_cast<Note>(key);
    const float strength = to_unit(velocity);
    // A note on with velocity 0 is a note off in MIDI. A negative velocity, limited to 0, ends
    // here too.
    return strength > 0 ? Event::note_on(note, strength) : Event::note_off(note);
}

std::optional<Event> translate_note_off(int key) {
    if (key == ALL_KEYS) return Event::all_notes_off();
    return translate_note_on(key, 0);
}

std::optional<Event> translate_control(Control control, double value) {
    if (std::isnan(value)) return std::nullopt;
    const float amount = to_unit(value);
    switch (control) {
    case Control::ModWheel: return Event::mod_wheel(amount);
    // From MIDI, 64 / 127 is 0.504 and holds the pedal; 63 / 127 is 0.496 and lets it go.
    case Control::Sustain: return Event::sustain(amount >= 0.5F);
    case Control::AllSoundOff:
    case Control::AllNotesOff: return Event::all_notes_off();
    case Control::ChannelPressure: return Event::aftertouch(amount);
    case Control::PitchBend: return Event::pitch_bend(amount * 2 - 1);
    }
    return std::nullopt;
}

std::optional<Event> translate_midi(std::span<const std::uint8_t, 3> bytes) {
    const std::uint8_t first = bytes[1];
    const std::uint8_t second = bytes[2];
    if (first > MAX_7_BITS) return std::nullopt;

    switch (static_cast<MidiStatus>(bytes[0] & 0xF0)) {
    case MidiStatus::NoteOff: return translate_note_off(first);
    case MidiStatus::NoteOn: return translate_note_on(first, second / MAX_7_BITS);
    // A number without a case in `translate_control` gives no event. As `first` is at most 127, a
    // controller message cannot pass for 128 or 129.
    case MidiStatus::Controller: return translate_control(Control{first}, second / MAX_7_BITS);
    case MidiStatus::ChannelPressure:
        return translate_control(Control::ChannelPressure, first / MAX_7_BITS);
    case MidiStatus::PitchBend:
        // The low seven bits come first: 0 and then 64 make 8192, which scales to 0.50003, a bend
        // of about 0.00006.
        return translate_control(Control::PitchBend, (second << 7 | first) / MAX_14_BITS);
    }
    return std::nullopt;
}

} // namespace tavrin
