/*
 * Plays the user by turning gestures into lists of input events for frame(), which runs the
 * surface and moves the clock on. open() has to come first, since frame() uses the app and the
 * surface that it makes. What was drawn stays in last_frame: seen() reads it as it is, while
 * screen(), shows() and where() draw a further frame first, so looking costs 1/60 s.
 */
#include "gui/editor_rig.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <thread>

namespace tavrin::test {
namespace {

using namespace window;

constexpr ButtonChanged DOWN{Button::Left, true};
constexpr ButtonChanged UP{Button::Left, false};

/// Longer than a double click, and than the wait for a tooltip.
constexpr double PAUSE = 0.6;

} // namespace

void EditorRig::open(gui::Size size, float scale) {
    // The callback reads dialog_answer when it is called, so a test can change the answer after
    // opening. A second opening keeps the app and replaces the surface.
    if (!app) app.emplace(shared, bank, [this](const FileFilter&) { return dialog_answer; });
    surface.emplace(scale);
    input = {.width = size.width, .height = size.height, .scale = scale};
    layout = gui::Layout(gui::Rect::at({}, size));
    frame({}, 0);
}

void EditorRig::resize(gui::Size size) {
    input.width = size.width;
    input.height = size.height;
    layout = gui::Layout(gui::Rect::at({}, size));
    frame();
}

void EditorRig::frame(std::vector<InputEvent> events, double seconds) {
    input.time += seconds;
    input.events = std::move(events);
    last_frame = surface->frame(*app, input);
    // A drop lasts one frame, while files_hovering stays as the test set it.
    input.dropped_files.clear();
    if (each_frame) each_frame(*last_frame.draw_data);
}

bool EditorRig::eventually_shows(std::string_view text) {
    // The sleeps add up to at least 30 s of real time, while the editor's clock moves by 3000 / 60
    // = 50 s.
    for (int attempt = 0; attempt < 3000; ++attempt) {
        if (shows(text)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void EditorRig::press(gui::Point at) {
    // The pause before the button goes down keeps this press from pairing with an earlier one as a
    // double click.
    frame({PointerMoved{at.x, at.y}, DOWN}, PAUSE);
}

void EditorRig::move(gui::Point to) {
    frame({PointerMoved{to.x, to.y}});
}

void EditorRig::release() {
    frame({UP});
}

void EditorRig::click(gui::Point at) {
    frame({PointerMoved{at.x, at.y}, DOWN, UP}, PAUSE);
}

void EditorRig::double_click(gui::Point at) {
    click(at);
    frame({DOWN, UP});
}

void EditorRig::drag(gui::Point from, gui::Point by) {
    press(from);
    // Each position is measured from the start: a drag by -60 passes -1.2 and -30 before it ends
    // at -60.
    for (const float part : {0.02F, 0.5F, 1.0F}) move(from + by * part);
    release();
}

void EditorRig::scroll(gui::Point at, float notches) {
    frame({PointerMoved{at.x, at.y}, Scrolled{0, notches}});
}

void EditorRig::rest_on(gui::Point at) {
    move(at);
    frame({}, PAUSE);
}

void EditorRig::tap(Key key) {
    frame({KeyChanged{key, true}, KeyChanged{key, false}});
}

void EditorRig::type(std::string_view text) {
    frame({TextEntered{std::string(text)}});
}

Screen EditorRig::screen() {
    frame();
    return seen();
}

Screen EditorRig::seen() const {
    return {*last_frame.draw_data, surface->atlas(), input.scale};
}

bool EditorRig::shows(std::string_view text, gui::Rect within) {
    return screen().find(text, within).has_value();
}

gui::Point EditorRig::where(std::string_view text, gui::Rect within) {
    if (const auto glyph = screen().find(text, within)) return glyph->rect.center();
    throw std::runtime_error("not on the screen: " + std::string(text));
}

gui::Point EditorRig::knob(std::string_view label, gui::Rect within) {
    // The knob is taken to lie 25 points above the centre of its label.
    return where(label, within) - gui::Point{0, 25};
}

std::vector<Event> EditorRig::sent() {
    std::vector<Event> events;
    while (const std::optional<Event> event = shared.events.try_receive()) events.push_back(*event);
    return events;
}

} // namespace tavrin::test
