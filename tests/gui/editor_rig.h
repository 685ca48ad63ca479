#pragma once

#include "gui/panels/layout.h"
#include "gui/screen.h"
#include "gui/surface.h"
#include "gui/synth_app.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

#include <functional>

namespace tavrin::test {

/// An editor with no window, no host and no engine, and a user's hands and eyes.
class EditorRig : public testing::Test {
protected:
    /// Opens the window. The first opening makes the app, which then looks at the data folder.
    void open(gui::Size size = gui::DEFAULT_SIZE, float scale = 1);

    /// As when the user drags the edge of the host's window: the editor keeps all else.
    void resize(gui::Size size);

    void frame(std::vector<window::InputEvent> events = {}, double seconds = 1.0 / 60);
    /// Draws frames until a thread has made the text appear. False if it never does.
    bool eventually_shows(std::string_view text);

    // Each of these is one frame or more, and is over when it returns.
    void press(gui::Point at);
    void move(gui::Point to);
    void release();
    void click(gui::Point at);
    void click(std::string_view text, gui::Rect within = ANYWHERE) { click(where(text, within)); }
    void double_click(gui::Point at);
    void drag(gui::Point from, gui::Point by);
    void scroll(gui::Point at, float notches);
    void rest_on(gui::Point at);
    void tap(window::Key key);
    void type(std::string_view text);

    /// Of a further frame, in which all that was done has taken effect.
    Screen screen();
    /// Of the frame that was drawn last.
    Screen seen() const;
    bool shows(std::string_view text, gui::Rect within = ANYWHERE);
    /// Throws if the text is not there.
    gui::Point where(std::string_view text, gui::Rect within = ANYWHERE);
    gui::Point knob(std::string_view label, gui::Rect within);

    float value(ParamId row) const { return shared.values[row].load(); }
    /// What has been sent to the engine since the last call.
    std::vector<Event> sent();
    UiState saved() const { return UiState::from_json(app->ui_state_json()); }

    Sandbox sandbox;
    Shared shared;
    BankLoader bank{shared.banks};
    Result<std::optional<Path>> dialog_answer;
    std::optional<gui::SynthApp> app;
    std::optional<gui::Surface> surface;
    gui::Layout layout{{}};
    window::FrameInput input;
    gui::Surface::Frame last_frame;
    /// Given each frame as the window's renderer is.
    std::function<void(const ImDrawData&)> each_frame;
};

/// With the window open at its default size.
class OpenEditor : public EditorRig {
protected:
    OpenEditor() { open(); }
};

} // namespace tavrin::test
