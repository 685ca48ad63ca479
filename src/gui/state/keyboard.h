#pragma once

#include "shared/controller.h"
#include "window/input.h"

#include <bitset>
#include <map>
#include <optional>
#include <span>
#include <string_view>

namespace tavrin::gui {

/// The computer's keys, each a semitone above the one before.
inline constexpr std::string_view KEYBOARD_MAP = "awsedftgyhujkolp;";

/// What the user holds down: computer keys, a key under the mouse, the pitch wheel.
class Keyboard {
public:
    explicit Keyboard(Controller controller) : controller_(controller) {}

    /// Plays the computer's keys, unless they are `typing` into a text field.
    void read(std::span<const window::InputEvent> events, bool typing);
    void release_computer_keys();

    /// Lets go of any other note that the mouse holds.
    void press_with_mouse(Note note, float velocity);
    void release_mouse();

    /// Moves the pitch wheel from where it is held, or else from `resting`. Returns its position.
    float bend_by(float change, float resting);
    /// The wheel springs back.
    void release_bend();

    void release_all();

    bool in_computer_range(Note note) const {
        return note >= base_note_ && note < base_note_ + KEYBOARD_MAP.size();
    }

private:
    static constexpr std::size_t KEY_COUNT = 256;

    void read_key(window::KeyChanged change, bool typing);
    void press(window::Key key);
    void release(window::Key key);
    void release_tapped_keys();

    Controller controller_;
    std::map<window::Key, Note> held_keys_; ///< With the note that each one started.
    std::bitset<KEY_COUNT> pressed_this_frame_;
    std::bitset<KEY_COUNT> tapped_; ///< Up already, and to be released at the next frame.
    Note base_note_ = 60;
    bool command_held_ = false;
    std::optional<Note> mouse_note_;
    std::optional<float> pitch_wheel_;
};

/// Of the computer's keys, which have no touch.
inline constexpr float KEY_VELOCITY = 0.8F;

} // namespace tavrin::gui
