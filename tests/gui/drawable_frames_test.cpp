#include "gui/editor_rig.h"
#include "plugin/editor_size.h"
#include "support/audio_files.h"
#include "support/midi_bytes.h"
#include "window/drawing/frame_check.h"

#include <fmt/format.h>
#include <imgui.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace tavrin::test {
namespace {

using namespace gui;
using window::FrameCheck;
using window::Mend;
using window::Mends;

/// A name for the fonts' texture, as a graphics card's renderer gives it when it loads them. The
/// frames then name it, and a command that draws from no texture at all is another's.
const auto FONTS_TEXTURE = reinterpret_cast<ImTextureID>(std::uintptr_t{0xF0});

/// The window that the host may give the editor, at one scale.
struct Display {
    float scale;
    bool largest; ///< Else the smallest.
};

void PrintTo(const Display& display, std::ostream* out) {
    *out << (display.largest ? "largest" : "smallest") << " at scale " << display.scale;
}

/// Its size in points, as far as the editor lets a host take it either way.
Size size_of(const Display& display) {
    EditorSize size;
    if (!size.set_scale(display.scale)) throw std::invalid_argument("no such scale");
    constexpr int ANY = std::numeric_limits<int>::max();
    size.set_pixels(display.largest ? window::PixelSize{ANY, ANY} : window::PixelSize{0, 0});
    const window::PixelSize pixels = size.pixels();
    return {static_cast<float>(pixels.width) / display.scale,
            static_cast<float>(pixels.height) / display.scale};
}

std::string names_of(const Mends& mends) {
    std::string names;
    for (int k = 0; k < window::MEND_KINDS; ++k)
        if (mends.has(static_cast<Mend>(k)))
            names += fmt::format("[{}] ", window::description_of(static_cast<Mend>(k)));
    return names;
}

class DrawableFrames : public EditorRig,
                       public testing::WithParamInterface<std::tuple<std::size_t, Display>> {
public:
    /// What the user does, or the engine publishes, while every frame is checked.
    struct Scene {
        const char* name;
        std::function<void(DrawableFrames&)> play;
    };
    static const std::vector<Scene>& scenes();

protected:
    /// Each frame from now on goes through the check that a window's renderer makes.
    void watch() {
        surface->atlas().TexID = FONTS_TEXTURE;
        check.use_fonts(surface->atlas().TexID);
        each_frame = [this](const ImDrawData& frame) {
            ++frames;
            const FrameCheck::Passed passed = check.check(frame);
            if (passed.mends.any() && mended.size() < MOST_TOLD)
                mended.push_back(fmt::format("frame {}: {}", frames, names_of(passed.mends)));
        };
    }

    /// So that a scene cannot pass for not reaching what it means to draw.
    void require_shown(std::string_view text) {
        if (!shows(text)) throw std::runtime_error("not shown: " + std::string(text));
    }

    void write_sound(double period, double amplitude) {
        const std::vector<double> wave = sine_wave(4096, period, amplitude);
        shared.scope.write(std::vector<float>(wave.begin(), wave.end()));
    }

    static constexpr std::size_t MOST_TOLD = 5;

    FrameCheck check;
    int frames = 0;
    std::vector<std::string> mended;
};

const std::vector<DrawableFrames::Scene>& DrawableFrames::scenes() {
    using namespace param;
    static const std::vector<Scene> all{
        {"Opening", [](DrawableFrames& t) { t.frame(); }},
        {"EveryPage",
         [](DrawableFrames& t) {
             for (const char* tab : {"OSC 3", "FILTER 2", "MACROS", "ENV 3", "DRIVE", "CHORUS",
                                     "PHASER", "FLANGE", "CRUSH", "DELAY", "EQ", "COMP", "OTT"})
                 t.click(tab);
         }},
        {"OtherEngines",
         [](DrawableFrames& t) {
             for (const EngineKind kind : {EngineKind::ModeledPiano, EngineKind::Sampler}) {
                 t.shared.set_choice(engine, kind);
                 t.frame();
             }
         }},
        {"RowsAtTheirLimits",
         [](DrawableFrames& t) {
             for (const ParamInfo& info : PARAMS) t.shared.set_plain(info.row, info.min);
             t.frame();
             for (const ParamInfo& info : PARAMS)
                 if (info.row != engine) t.shared.set_plain(info.row, info.max);
             t.frame();
         }},
        {"PresetBrowser",
         [](DrawableFrames& t) {
             t.click("…", t.layout.header);
             t.scroll(t.layout.filter.center(), -5);
             t.click("Search presets…");
             t.type("a");
         }},
        {"EnlargedBrowser",
         [](DrawableFrames& t) {
             t.click("…", t.layout.header);
             const Rect body = t.seen().window("Presets").value();
             t.drag(Point{body.right, body.bottom} - Point{8, 8}, {9000, 9000});
         }},
        {"SaveDialog",
         [](DrawableFrames& t) {
             t.click("Save", t.layout.header);
             t.require_shown("Save Preset");
         }},
        {"ComboPopup",
         [](DrawableFrames& t) {
             t.click("Off", t.layout.osc23);
             t.require_shown("Bend");
         }},
        {"ComboPopupAtTheBottom",
         [](DrawableFrames& t) {
             t.click("12-TET", t.layout.bottom_strip);
             t.require_shown("Pythagorean");
         }},
        {"Tooltip",
         [](DrawableFrames& t) {
             t.rest_on(t.knob("Reso", t.layout.filter) + Point{1, 0});
             t.require_shown("Drag · Shift=fine · Double-click=reset");
         }},
        {"DisplaysWithSound",
         [](DrawableFrames& t) {
             t.shared.active_voices.store(3);
             t.shared.keys[60].store(true);
             for (int step = 0; step < 30; ++step) {
                 const auto swell = static_cast<float>(step) / 30;
                 t.write_sound(48 + step, 0.1 + 0.8 * double{swell});
                 t.shared.peak[0].store(swell);
                 t.shared.peak[1].store(1.2F * swell); // past full scale
                 t.shared.envelopes[0].stage.store(EnvStage::Decay);
                 t.shared.envelopes[0].level.store(1 - swell);
                 t.shared.lfo_value[0].store(2 * swell - 1);
                 t.shared.lfo_phase[0].store(swell);
                 t.frame({}, 0.05);
             }
             t.click(t.layout.oscilloscope.center()); // frozen
             t.scroll(t.layout.oscilloscope.center(), 100);
             t.require_shown("FROZEN");
         }},
        {"SongAndItsParts",
         [](DrawableFrames& t) {
             const auto note = [](std::uint8_t channel, std::uint8_t key) {
                 const auto on = static_cast<std::uint8_t>(0x90 | channel);
                 return MidiTrack{0, on, key, 100, 0x8E, 0x08, on, key, 0};
             };
             t.input.dropped_files = {
                 t.sandbox.write("Duo.mid", midi_file(1, {note(0, 40), note(1, 72)}))};
             t.frame();
             t.click("Melody · ch2");
             t.require_shown("Ch 1 · 1 notes · bass");
         }},
        {"FilesHovering",
         [](DrawableFrames& t) {
             t.input.files_hovering = true;
             t.frame();
         }},
    };
    return all;
}

// Each frame of the editor is drawn whole: a frame that the drawing pipeline has to mend loses a
// widget without a word, so the editor must never give one.
TEST_P(DrawableFrames, NeedNoMendAtTheDoorOfTheDrawingPipeline) {
    const auto [scene, display] = GetParam();
    open(size_of(display), display.scale);
    watch();
    // A mend may take away what the scene looks for, and then the mend is what is wrong.
    std::string stopped;
    try {
        scenes()[scene].play(*this);
    } catch (const std::exception& error) {
        stopped = error.what();
    }
    frame();
    EXPECT_THAT(mended, testing::IsEmpty()) << "of " << frames << " frames";
    if (!stopped.empty()) FAIL() << "the scene stopped: " << stopped;
    const ImVec2 pixels = last_frame.draw_data->DisplaySize;
    const Size size = size_of(display);
    EXPECT_EQ(pixels.x, std::round(size.width * display.scale));
    EXPECT_EQ(pixels.y, std::round(size.height * display.scale));
    EXPECT_GE(frames, 2);
}

std::string name_of(const testing::TestParamInfo<std::tuple<std::size_t, Display>>& info) {
    const auto [scene, display] = info.param;
    return fmt::format("{}AtScale{}{}", DrawableFrames::scenes()[scene].name, display.scale,
                       display.largest ? "Largest" : "Smallest");
}

INSTANTIATE_TEST_SUITE_P(, DrawableFrames,
                         testing::Combine(testing::Range(std::size_t{0},
                                                         DrawableFrames::scenes().size()),
                                          testing::Values(Display{1, false}, Display{1, true},
                                                          Display{2, false}, Display{2, true})),
                         name_of);

} // namespace
} // namespace tavrin::test
