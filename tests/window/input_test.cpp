#include "support/file_drag.h"
#include "support/virtual_screen.h"
#include "window/child_window.h"
#include "window/file_dialog/subprocess.h"
#include "window/x11/event_clock.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <thread>

namespace tavrin::window {
namespace {

using testing::ElementsAre;

struct Describe {
    std::string operator()(PointerMoved e) const { return fmt::format("at {},{}", e.x, e.y); }
    std::string operator()(PointerLeft /*e*/) const { return "left"; }
    std::string operator()(Scrolled e) const { return fmt::format("scroll {},{}", e.x, e.y); }
    std::string operator()(const TextEntered& e) const { return "'" + e.utf8 + "'"; }
    std::string operator()(FocusLost /*e*/) const { return "unfocused"; }
    std::string operator()(ButtonChanged e) const {
        return fmt::format("{}button {}", e.down ? '+' : '-', static_cast<int>(e.button));
    }
    std::string operator()(Modifiers e) const {
        return fmt::format("[{}{}{}]", e.shift ? "S" : "", e.command ? "C" : "", e.alt ? "A" : "");
    }
    std::string operator()(KeyChanged e) const {
        const std::string name =
            e.key == Key::Enter ? "enter" : std::string{static_cast<char>(e.key)};
        return (e.repeat ? "again " : e.down ? "+" : "-") + name;
    }
};

class Input : public testing::Test {
protected:
    /// Opens the window, and clicks into it.
    void open(const char* keyboard_layouts = "us") {
        ASSERT_EQ(run_to_end({"setxkbmap", keyboard_layouts}).value().status, 0);
        window = open_child_window(frame, {400, 300}).value();
        screen.focus(frame);
        screen.move_pointer(frame, 10, 10);
        screen.click(1);
        happened();
        happened(); // the focus has arrived by now
    }

    /// The events since the last call, without those that repeat the one before.
    std::vector<std::string> happened(float scale = 1) {
        std::vector<std::string> texts;
        const FrameInput input = window->take_input(scale).value();
        for (const InputEvent& event : input.events)
            texts.push_back(std::visit(Describe{}, event.what));
        texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
        return texts;
    }

    test::VirtualScreen screen;
    test::WindowId frame = screen.open_frame(400, 300);
    std::unique_ptr<ChildWindow> window;
};

TEST_F(Input, ThePointerIsInPointsAndADragGoesOnOutside) {
    open();
    screen.move_pointer(frame, 101, 50);
    screen.click(4);
    screen.click(7);
    screen.set_button(3, true);
    screen.move_pointer(frame, 500, -4);
    screen.set_button(3, false);
    EXPECT_THAT(happened(2),
                ElementsAre("at 50.5,25", "scroll 0,1", "at 50.5,25", "scroll -1,0", "at 50.5,25",
                            "+button 1", "at 250,-2", "-button 1", "left"));
}

TEST_F(Input, EachEventSaysWhenItHappenedOnTheFramesClock) {
    open();
    const auto pause = std::chrono::milliseconds(200);
    screen.click(1);
    std::this_thread::sleep_for(pause);
    screen.type("a");
    std::this_thread::sleep_for(pause);
    screen.move_pointer(frame, 50, 60);
    std::this_thread::sleep_for(pause);
    const FrameInput input = window->take_input(1).value();

    std::vector<double> times;
    for (const InputEvent& event : input.events) times.push_back(event.time.value());
    ASSERT_EQ(times.size(), 8U) << "the button with a move each way, the key with its text, a move";
    EXPECT_TRUE(std::ranges::is_sorted(times));
    EXPECT_NEAR(times[4] - times[1], 0.2, 0.05) << "from the button to the key";
    EXPECT_NEAR(times[7] - times[6], 0.2, 0.05) << "from the key's release to the move";
    EXPECT_LT(times.back(), input.time - 0.15) << "not when they were read";
}

// Each reading is the window's time once the event has come: it cannot have happened later. The
// answer is the latest time at which it can have happened, given the readings so far, a stamp of
// whole milliseconds, and clocks that may drift apart by up to a millisecond a second.
TEST(EventClock, PlacesEachEventNoEarlierThanItCanHaveHappened) {
    struct Reading {
        std::uint32_t server_milliseconds;
        double read_at, expected;
    };
    struct Case {
        const char* name;
        std::vector<Reading> readings;
    };
    constexpr std::uint32_t LAST_MILLISECOND = 0xFFFFFFFF;
    const Case cases[] = {
        // The second is 2 s after the first on the server: 12 s, with 3 ms that the clocks may
        // have drifted apart and 1 ms of the stamp.
        {"read late", {{1000, 10.0, 10.0}, {3000, 13.0, 12.004}}},
        // It may have come 0.9 ms after its stamp.
        {"within its millisecond", {{1000, 10.0, 10.0}, {2000, 11.0009, 11.0009}}},
        // The server's clock loses a millisecond a second; each event is read as it comes.
        {"a slower server", {{1000, 10.0, 10.0}, {1999, 11.0, 11.0}, {2998, 12.0, 12.0}}},
        // 2 s apart on the server: 12 s, and at most what it was read at.
        {"across the wrap", {{LAST_MILLISECOND - 999, 10.0, 10.0}, {1000, 12.001, 12.001}}},
        {"stamped out of order", {{2000, 10.0, 10.0}, {1900, 10.5, 10.0}}},
    };
    for (const Case& c : cases) {
        x11::EventClock clock;
        for (const Reading& reading : c.readings)
            EXPECT_NEAR(clock.window_time(reading.server_milliseconds, reading.read_at),
                        reading.expected, 1e-9)
                << c.name << " at " << reading.read_at;
    }
}

TEST_F(Input, KeysKeepTheirNamesUnderModifiersAndOnlyPrintableOnesAreText) {
    open();
    screen.move_pointer(frame, 500, 500); // the click took the focus, so this changes nothing
    happened();
    screen.set_key("Shift_L", true);
    screen.type("semicolon");
    screen.set_key("Shift_L", false);
    screen.set_key("Control_L", true);
    screen.type("1");
    screen.set_key("Control_L", false);
    screen.type("Return");
    EXPECT_THAT(happened(), ElementsAre("[S]", "+;", "':'", "-;", "[]", "[C]", "+1", "-1", "[]",
                                        "+enter", "-enter"));
}

TEST_F(Input, AutoRepeatIsToldApart) {
    open();
    screen.enable_auto_repeat();
    screen.set_key("a", true);
    std::vector<std::string> seen;
    ASSERT_TRUE(test::eventually([&] {
        for (std::string& event : happened()) seen.push_back(std::move(event));
        return seen.size() >= 4;
    }));
    seen.resize(4);
    EXPECT_THAT(seen, ElementsAre("+a", "'a'", "again a", "'a'"));
}

TEST_F(Input, AKeyWhoseReleaseGoesElsewhereEndsInALossOfFocus) {
    open();
    screen.set_key("a", true);
    screen.focus(frame);
    screen.set_key("a", false); // still comes here, as the pointer is inside
    EXPECT_THAT(happened(), ElementsAre("+a", "'a'", "unfocused"));

    screen.set_key("a", true);
    screen.move_pointer(frame, 500, 500);
    screen.set_key("a", false);
    EXPECT_THAT(happened(), ElementsAre("+a", "'a'", "left", "unfocused"));
}

TEST_F(Input, TextIsUtf8InTheCLocaleAndDeadKeysCompose) {
    open("de");
    screen.type("udiaeresis");
    screen.type("dead_acute");
    screen.type("e");
    EXPECT_THAT(happened(), ElementsAre("'ü'", "+e", "'é'", "-e"));
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

TEST_F(Input, LettersKeepTheirLatinNamesUnderACyrillicLayout) {
    open("ru,us");
    screen.type("Cyrillic_ef");
    EXPECT_THAT(happened(), ElementsAre("+a", "'ф'", "-a"));
}

TEST_F(Input, FilesHoverAndDropThroughTheHostsFrame) {
    open();
    FrameInput input;
    std::vector<Path> dropped;
    const auto run = [&] {
        input = window->take_input(1).value();
        dropped.insert(dropped.end(), input.dropped_files.begin(), input.dropped_files.end());
    };

    EXPECT_FALSE(test::FileDrag(screen, frame, run, {"text/plain"}).hover());
    EXPECT_FALSE(input.files_hovering);

    test::FileDrag passing(screen, frame, run);
    EXPECT_TRUE(passing.hover() && input.files_hovering);
    passing.leave();
    run();
    EXPECT_FALSE(input.files_hovering);

    test::FileDrag drag(screen, frame, run, {"a", "b", "c", "text/uri-list"});
    ASSERT_TRUE(drag.hover());
    EXPECT_TRUE(drag.drop("file:///a.mid\r\nfile:///b.mid\r\n"));
    EXPECT_FALSE(input.files_hovering);
    EXPECT_THAT(dropped, ElementsAre("/a.mid", "/b.mid"));

    window.reset();
    EXPECT_FALSE(test::FileDrag(screen, frame, {}).has_target());
}

TEST_F(Input, AHostsMainWindowKeepsItsOwnDrops) {
    screen.resize(frame, 1000, 800);
    open();
    EXPECT_FALSE(test::FileDrag(screen, frame, {}).has_target());
}

} // namespace
} // namespace tavrin::window
