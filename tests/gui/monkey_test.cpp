/*
 * Makes a thousand random gestures in the editor at several sizes, scales and sample rates, with
 * odd presets and samples in its data folder. anywhere() and act() draw from one generator, so an
 * added or moved call changes all the steps after it. A run passes if the process survives and
 * each parameter ends within its limits.
 */
#include "built/user_files.h"
#include "editor_rig.h"

#include <random>

namespace tavrin::test {
namespace {

using namespace window;

struct Display {
    gui::Size size;
    float scale;
    float sample_rate;
};

/// The toolkit aborts the process on any misuse, so the editor must survive whatever hands can do.
class Monkey : public EditorRig, public testing::WithParamInterface<Display> {
protected:
    // From 0 to limit - 1; limit must not be 0.
    int below(std::size_t limit) { return static_cast<int>(random() % limit); }

    /// Sometimes outside the window.
    gui::Point anywhere() {
        const auto along = [&](float side) {
            // From -20 to 1019 thousandths of the side, so a window 400 wide gets positions from
            // -8 to 407.6.
            return side * static_cast<float>(below(1040) - 20) / 1000;
        };
        return {along(input.width), along(input.height)};
    }

    void act() {
        constexpr Key KEYS[] = {Key::Escape, Key::Enter, Key::Tab,  Key::Backspace,
                                Key::Delete, Key::Left,  Key::Home, Key::Space,
                                Key{'a'},    Key{'v'},   Key{'x'},  Key{'z'}};
        // Among these are a format string, the toolkit's mark for a hidden ID and a byte that is
        // not valid UTF-8.
        const std::string texts[] = {"%s%n", "##x", "日本", "\xFF", "1e99", std::string(3000, 'w')};
        const gui::Point at = anywhere();
        // The numbered cases get one step in twelve each, and the plain click gets the other four.
        switch (below(12)) {
        case 0: return double_click(at);
        case 1: return drag(at, anywhere() - at);
        case 2: return scroll(at, static_cast<float>(below(41) - 20));
        case 3: return tap(KEYS[below(std::size(KEYS))]);
        case 4: return frame({TextEntered{texts[below(std::size(texts))]}});
        case 5: return frame({Modifiers{.shift = below(2) == 0, .command = below(4) == 0}});
        case 6:
            // The focus goes while the button is down, and no release follows.
            return frame({PointerMoved{at.x, at.y}, ButtonChanged{Button::Left, true}, FocusLost{}},
                         0);
        case 7: return click({at.x, 29}); // the header, where the windows open
        default: return click(at);
        }
    }

    // The sample rate is the seed, so each display has its own sequence, and a failure comes back
    // in the next run.
    std::mt19937 random{static_cast<unsigned>(GetParam().sample_rate)};
};

TEST_P(Monkey, CannotBreakTheEditor) {
    sandbox.write("presets/odd.json", R"({"name": "\u0000%s ## \n", "params": {"cutoff": 1e30}})");
    sandbox.write("presets/empty.json", R"({"name": "", "params": {"engine": 2}})");
    sandbox.write("samples/\xFF/a.sfz", "<region> sample=gone.wav");
    dialog_answer = write_user_files(sandbox).wavetables[0];
    shared.sample_rate.store(GetParam().sample_rate);
    open(GetParam().size, GetParam().scale);

    for (int step = 0; step < 1000; ++step) act();
    // limit() leaves a value within its range as it is. A NaN fails here too, since it does not
    // equal itself.
    for (const ParamInfo& info : PARAMS)
        EXPECT_EQ(info.limit(value(info.row)), value(info.row)) << info.id;
}

INSTANTIATE_TEST_SUITE_P(, Monkey,
                         testing::Values(Display{gui::DEFAULT_SIZE, 1, 48000},
                                         Display{gui::MIN_SIZE, 1.5F, 1000},
                                         Display{{300, 200}, 4, 768000},
                                         Display{{4000, 900}, 0.5F, 96000}));

} // namespace
} // namespace tavrin::test
