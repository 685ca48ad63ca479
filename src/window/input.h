#pragma once

#include "util/files.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// What a window reports to the editor, free of any window system. Positions and sizes are in
// points: pixels divided by the scale, from the top left corner.

namespace tavrin::window {

enum class Button : std::uint8_t { Left, Right, Middle };

/// The character keys have the value of their unshifted ASCII character: `Key{'a'}`, `Key{';'}`.
enum class Key : std::uint8_t {
    Space = ' ',
    Escape = 128,
    Enter,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
};

struct Modifiers {
    bool shift = false;
    bool command = false; ///< Ctrl on Linux.
    bool alt = false;

    bool operator==(const Modifiers&) const = default;
};

struct PointerMoved {
    float x, y;
};

/// The pointer left the window with no button down.
struct PointerLeft {};

struct ButtonChanged {
    Button button;
    bool down;
};

/// In notches of the wheel; positive is up, or to the left.
struct Scrolled {
    float x, y;
};

struct KeyChanged {
    Key key;
    bool down;
    bool repeat = false; ///< A further `down` from auto-repeat, with no release before it.
};

struct TextEntered {
    std::string utf8;
};

/// Keys that are down get no release after this.
struct FocusLost {};

using InputAction = std::variant<PointerMoved, PointerLeft, ButtonChanged, Modifiers, Scrolled,
                                 KeyChanged, TextEntered, FocusLost>;

/// What happened, and when.
struct InputEvent {
    template <class Action>
    requires std::constructible_from<InputAction, Action>
    InputEvent(Action action, std::optional<double> at = std::nullopt)
        : what(std::move(action)), time(at) {}

    InputAction what;
    /// In seconds on the clock of `FrameInput::time`, no later than the frame. None where the
    /// window system does not say, as in a test.
    std::optional<double> time;
};

/// The state of the window at one frame, and what happened since the frame before.
struct FrameInput {
    double time = 0; ///< Seconds since the window opened.
    float width = 0;
    float height = 0;
    float scale = 1;                ///< Pixels for each point.
    std::vector<InputEvent> events; ///< In order. `Modifiers` comes whenever they change.
    bool files_hovering = false;
    std::vector<Path> dropped_files;
};

} // namespace tavrin::window
