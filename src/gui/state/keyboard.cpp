#include "gui/state/keyboard.h"

#include <algorithm>

namespace tavrin::gui {
namespace {

using window::Key;

constexpr Note OCTAVE = 12;
constexpr Note LOWEST_BASE = 12;
constexpr Note HIGHEST_BASE = 96;

} // namespace

void Keyboard::read(std::span<const window::InputEvent> events, bool typing) {
    for (const window::InputEvent& event : events) {
        if (const auto* modifiers = std::get_if<window::Modifiers>(&event.what)) {
            command_held_ = modifiers->command;
        } else if (std::holds_alternative<window::FocusLost>(event.what)) {
            release_computer_keys();
        } else if (const auto* change = std::get_if<window::KeyChanged>(&event.what)) {
            // A release counts whatever else is held, or its note would never end.
            if (!change->down)
                release(change->key);
            else if (!change->repeat && !command_held_ && !typing)
                press(change->key);
        }
    }
}

void Keyboard::release_computer_keys() {
    while (!held_keys_.empty()) release(held_keys_.begin()->first);
}

void Keyboard::press_with_mouse(Note note, float velocity) {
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
    pitch_wheel_ = std::clamp(pitch_wheel_.value_or(resting) + change, -1.0F, 1.0F);
    controller_.send(Event::pitch_bend(*pitch_wheel_));
    return *pitch_wheel_;
}

void Keyboard::release_bend() {
    if (pitch_wheel_) controller_.send(Event::pitch_bend(0));
    pitch_wheel_.reset();
}

void Keyboard::release_all() {
    release_computer_keys();
    release_mouse();
    release_bend();
    command_held_ = false;
}

void Keyboard::press(Key key) {
    if (key == Key::Space) controller_.send(Event::all_notes_off());
    if (key == Key{'x'} && base_note_ < HIGHEST_BASE) base_note_ += OCTAVE;
    if (key == Key{'z'} && base_note_ > LOWEST_BASE) base_note_ -= OCTAVE;

    const std::size_t semitones = KEYBOARD_MAP.find(static_cast<char>(key));
    if (semitones == std::string_view::npos) return;
    const auto note = static_cast<Note>(base_note_ + semitones);
    if (held_keys_.emplace(key, note).second) controller_.send(Event::note_on(note, KEY_VELOCITY));
}

void Keyboard::release(Key key) {
    if (const auto held = held_keys_.extract(key)) controller_.send(Event::note_off(held.mapped()));
}

} // namespace tavrin::gui
