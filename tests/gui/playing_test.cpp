/*
 * Plays with the computer keys, with the mouse on the piano and with the wheels, and compares the
 * events sent to the engine. The editor is open before a test body starts, and sent() empties the
 * queue, so each check sees what came after the one before. Several tests hold a note and then
 * take the input away, by lost focus, a text field or a closed window, and expect the note to end.
 */
#include "gui/editor_rig.h"

namespace tavrin::test {
namespace {

using namespace gui;
using namespace window;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Playing = OpenEditor;

KeyChanged down(char key) {
    return {static_cast<Key>(key), true};
}

KeyChanged up(char key) {
    return {static_cast<Key>(key), false};
}

Event on(Note note) {
    return Event::note_on(note, 0.8F);
}

constexpr auto off = Event::note_off;

auto near(Event::Tag tag, Note note, float value) {
    // The mouse gives values that depend on the layout, hence the tolerance of 0.02.
    return FieldsAre(tag, note, FloatNear(value, 0.02F));
}

TEST_F(Playing, ComputerKeys) {
    constexpr Modifiers COMMAND{.command = true};
    struct Case {
        std::string_view name;
        std::vector<InputEvent> input;
        std::vector<Event> result;
    };
    // The cases share one editor, and the octave carries over. “octave change” leaves it one up,
    // so “top” asks for four in all, but its note is 112 = 76 + 36: the shift stops at three.
    const Case cases[] = {
        {"auto-repeat", {down('w'), KeyChanged{Key{'w'}, true, true}, up('w')}, {on(61), off(61)}},
        {"shortcut", {COMMAND, down('s'), up('s'), Modifiers{}}, {}},
        {"release under Ctrl", {down('s'), COMMAND, up('s'), Modifiers{}}, {on(62), off(62)}},
        {"focus lost", {down(';'), FocusLost{}}, {on(76), off(76)}},
        {"space", {down('a'), down(' '), up('a')}, {on(60), Event::all_notes_off(), off(60)}},
        {"octave change", {down('a'), down('x'), up('a')}, {on(60), off(60)}},
        {"top", {down('x'), down('x'), down('x'), down(';'), up(';')}, {on(112), off(112)}},
    };
    for (const Case& test : cases) {
        frame(test.input);
        // The end of a note tapped within one frame is sent in the next.
        frame();
        EXPECT_EQ(sent(), test.result) << test.name;
    }
    // Nine steps down from three octaves up stop at four below the start: 60 - 48 = 12.
    frame(std::vector<InputEvent>(9, down('z')));
    frame({down('a')});
    EXPECT_THAT(sent(), ElementsAre(on(12)));
    EXPECT_TRUE(shared.keys[12].load());
}

TEST_F(Playing, ATextFieldTakesTheKeysAndGivesThemBack) {
    click("Init · Init");
    frame({down('a')});
    click("Search presets…");
    // The field ends the note still held when it takes the keys.
    EXPECT_THAT(sent(), ElementsAre(on(60), off(60)));
    frame({down('s'), TextEntered{"s"}, up('s')});
    EXPECT_THAT(sent(), IsEmpty());

    tap(Key::Escape);
    frame({down('d')});
    EXPECT_THAT(sent(), ElementsAre(on(64)));
}

TEST_F(Playing, MouseSlidesOverTheKeysOneAtATime) {
    const Rect keys = layout.bottom_strip.shrunk(10);
    const float c4 = where("C4", keys).x;
    const float white_width = (keys.width() - 216) / 50;
    press({c4 - 4, keys.y_at(0.9F)});
    move({c4 - 6, keys.y_at(0.8F)});
    move({c4 + white_width / 2, keys.top + 2});
    move({c4, keys.top - 20});
    release();
    // The move to 0.8 stays on the same key and sends nothing. Close to the top edge the velocity
    // is 0.2 and not almost 0, and leaving the keys upwards ends the note.
    EXPECT_THAT(sent(), ElementsAre(near(Event::Tag::NoteOn, 60, 0.9F), off(60),
                                    near(Event::Tag::NoteOn, 61, 0.2F), off(61)));
}

TEST_F(Playing, PitchWheelSpringsBackAndModWheelStays) {
    const Rect wheels = layout.bottom_strip.shrunk(10);
    const Point pitch{wheels.left + 14, wheels.center().y};
    press(pitch);
    // Half the height of the wheel is a full bend, so a quarter gives 0.5.
    move(pitch - Point{0, wheels.height() / 4});
    EXPECT_THAT(sent().back(), near(Event::Tag::PitchBend, 0, 0.5F));
    release();
    frame();
    EXPECT_THAT(sent(), ElementsAre(Event::pitch_bend(0)));

    shared.mod_wheel.store(0.25F); // as a hardware wheel left it
    // The drag adds to the value it finds instead of jumping to the pointer: 0.25 + 0.5 = 0.75.
    drag(pitch + Point{36, 0}, {0, -wheels.height() / 2});
    EXPECT_THAT(sent().back(), near(Event::Tag::ModWheel, 0, 0.75F));
}

TEST_F(Playing, ClosingTheWindowReleasesWhatIsHeld) {
    frame({down('a')});
    press(where("C2", layout.bottom_strip));
    sent();
    app->window_closed();
    EXPECT_THAT(sent(), UnorderedElementsAre(off(60), off(36)));
    EXPECT_FALSE(shared.keys[36].load());

    open();
    // The pitch wheel again: 24 is the margin of 10 plus the 14 used in the test of the wheels.
    press(layout.bottom_strip.top_left() + Point{24, 50});
    move({24, 0});
    app->window_closed();
    EXPECT_EQ(sent().back(), Event::pitch_bend(0));
}

TEST_F(Playing, DemoLoadsItsPresetAndPlaysItsChordOnceUntilPanic) {
    // Set when the editor is already open, so the variable has to be read in a later frame.
    const ScopedVariable demo("TAVRIN_DEMO", "Velvet Pad");
    frame({}, 0.5);
    EXPECT_EQ(saved().preset, "Velvet Pad");
    EXPECT_THAT(sent(), IsEmpty());
    frame({}, 0.2);
    click("Panic");
    // The chord stands here once although many frames were drawn, and the notes end with the one
    // event from Panic.
    EXPECT_THAT(sent(),
                ElementsAre(on(48), on(60), on(64), on(67), on(71), Event::all_notes_off()));
    EXPECT_FALSE(shared.keys[60].load());
}

} // namespace
} // namespace tavrin::test
