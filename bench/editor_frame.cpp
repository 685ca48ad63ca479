/*
 * Times the building of editor frames alone, by taking thread CPU time just around
 * surface.frame(). The engine, app, surface and input clock live through all the runs, so a later
 * run continues where the one before it stopped.
 */
#include "editor_frame.h"

#include "gui/surface.h"
#include "gui/synth_app.h"
#include "meters.h"
#include "support/engine_rig.h"

#include <algorithm>
#include <stdexcept>

namespace tavrin::bench {

double editor_frame_milliseconds() {
    constexpr int FRAMES = 200;
    constexpr double FRAME_SECONDS = 1.0 / 60;

    test::EngineRig engine;
    for (Note key = 48; key < 64; ++key) engine.press(key);

    BankLoader loader(engine.shared.banks);
    gui::SynthApp app(engine.shared, loader, {});
    gui::Surface surface(1);
    window::FrameInput input{.width = gui::DEFAULT_SIZE.width, .height = gui::DEFAULT_SIZE.height};

    double best = UNMEASURED;
    for (int run = 0; run < RUNS; ++run) {
        double seconds = 0;
        for (int frame = 0; frame < FRAMES; ++frame) {
            // The sound advances by the same 1/60 s as the input clock, but outside the timed
            // span.
            engine.render(FRAME_SECONDS);
            input.time += FRAME_SECONDS;
            const double start = thread_seconds();
            surface.frame(app, input);
            seconds += thread_seconds() - start;
        }
        // The sum becomes a mean: 0.1 s over 200 frames is 0.5 ms.
        best = std::min(best, 1e3 * seconds / FRAMES);
    }
    return best;
}

} // namespace tavrin::bench

namespace tavrin::test {

// The editor would be measured on a broken engine.
void report_non_finite(std::uint64_t /*chunks*/) {
    throw std::runtime_error("a sample that is not finite went through the effects");
}

} // namespace tavrin::test
