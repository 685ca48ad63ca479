/*
 * Turns computer keys, mouse presses and pitch wheel moves into events for the controller, and
 * remembers what is held so that each can be ended. Once a frame the input is read in order, after
 * the notes of keys tapped in the frame before have been released. Each held key is stored with
 * the note it started, which is what its release sends.
 */
#include "gui/state/keyboard.h"

#include <algorithm>

namespace tavrin::gui {
namespace {

using window::Key;

constexpr Note OCTAVE = 12;
constexpr Note LOWEST_BASE = 12;
// The top key is 16 semitones above the base, so it reaches 96 + 16 = 112, within MIDI's limit of
// 127.
constexpr Note HIGHEST_BASE = 96;

} // namespace

void Keyboard::read(std::span<const window::InputEvent> events, bool typing) {
    // This comes before the events, so that a tapped key pressed again in this frame starts a new
    // note.
    release_tapped_keys();
    pressed_this_frame_.reset();
    for (const window::InputEvent& event : events) {
        if (const auto* modifiers = std::get_if<window::Modifiers>(&event.what))
            command_held_ = modifiers->command;
        else if (std::holds_alternative<window::FocusLost>(event.what))
            release_computer_keys();
        else if (const auto* change = std::get_if<window::KeyChanged>(&event.what))
            read_key(*change, typing);
    }
}

// A release counts whatever else is held, or its note would never end. A key that goes up in the
// frame it went down in ends its note in the next: the engine would take in both at once, and
// play nothing.
void Keyboard::read_key(window::KeyChanged change, bool typing) {
    const auto code = static_cast<std::size_t>(change.key);
    if (!change.down) {
        if (pressed_this_frame_[code])
            tapped_[code] = true;
        else
            release(change.key);
    } else if (!change.repeat && !command_held_ && !typing) {
        press(change.key);
        pressed_this_frame_[code] = true;
    }
}

// Each release takes its key out of the map, which is what ends the loop.
void Keyboard::release_computer_keys() {
    while (!held_keys_.empty()) release(held_keys_.begin()->first);
    tapped_.reset();
}

void Keyboard::release_tapped_keys() {
    for (std::size_t code = 0; code < KEY_COUNT; ++code)
        if (tapped_[code]) release(static_cast<Key>(code));
    tapped_.reset();
}

void Keyboard::press_with_mouse(Note note, float velocity) {
    // Dragging within one key does not strike it again.
    if (mouse_note_ == note) return;
    release_mouse();
    mouse_note_ = note;
    controller_.send(Event::note_on(note, velocity));
}

void Keyboard::release_mouse() {
    if (mouse_note_) controller_.send(Event::note_off(*mouse_note_));
    mouse_note_.reset();
}

float Keyboard::bend_by(float change, float resting) {
    // `resting` counts only for the first move. Held at 0.9, a change of 0.3 stops at 1, and the
    // excess is not remembered.
    pitch_wheel_ = std::clamp(pitch_wheel_.value_or(resting) + change, -1.0F, 1.0F);
    controller_.send(Event::pitch_bend(*pitch_wheel_));
    return *pitch_wheel_;
}

void Keyboard::release_bend() {
    // Without a held wheel nothing is sent, so a bend from elsewhere is left alone.
    if (pitch_wheel_) controller_.send(Event::pitch_bend(0));
    pitch_wheel_.reset();
}

void Keyboard::release_all() {
    release_computer_keys();
    release_mouse();
    release_bend();
    // Otherwise a command key let go unseen would go on blocking the notes.
    command_held_ = false;
}

void Keyboard::press(Key key) {
    if (key == Key::Space) controller_.send(Event::all_notes_off());
    if (key == Key{'x'} && base_note_ < HIGHEST_BASE) base_note_ += OCTAVE;
    if (key == Key{'z'} && base_note_ > LOWEST_BASE) base_note_ -= OCTAVE;

    const std::size_t semitones = KEYBOARD_MAP.find(static_cast<char>(key));
    if (semitones == std::string_view::npos) return;
    // With the base at 60, the key d is at index 4 and plays 64.
    const auto note = static_cast<Note>(base_note_ + semitones);
    if (held_keys_.emplace(key, note).second) controller_.send(Event::note_on(note, KEY_VELOCITY));
}

void Keyboard::release(Key key) {
    // If a starts 60 and x then moves the base to 72, this still ends 60. A key that holds no note
    // does nothing.
    if (const auto held = held_keys_.extract(key)) controller_.send(Event::note_off(held.mapped()));
}

} // namespace tavrin::gui
