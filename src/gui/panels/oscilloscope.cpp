/*
 * Draws a live waveform in which scrolling zooms and a click freezes. Input reaches the analyzer
 * first; then a single sweep is fetched, and both curve and caption are made from it, so the
 * length and gain shown are those of the curve.
 */
#include "gui/panels/oscilloscope.h"

#include "gui/graphs/plot.h"
#include "gui/toolkit/layers.h"
#include "gui/widgets/frames.h"

#include <fmt/format.h>

namespace tavrin::gui {
namespace {

constexpr float ZOOM_PER_POINT = 0.004F;

Curve waveform(Rect plot, const Analyzer& analyzer, Analyzer::Sweep sweep) {
    return trace(saturate<std::size_t>(plot.width()), [&](float t) {
        // Age counts backwards: with start_age 1000 and length 400, t = 0.5 reads the sample of
        // age 800.
        const auto elapsed = saturate<std::size_t>(t * static_cast<float>(sweep.length));
        const float sample = analyzer.sample(sweep.start_age - elapsed) * sweep.gain;
        // Clamped because the gain can lift a peak past full scale.
        return Point{plot.x_at(t), plot.y_of_signal(std::clamp(sample, -1.0F, 1.0F))};
    });
}

} // namespace

void scope_section(const Ui& ui, Rect rect, Analyzer& analyzer, float sample_rate) {
    const Rect content = panel(ui, rect, "OSCILLOSCOPE", MINT);
    const Response response = ui.interact({"oscilloscope"}, content);
    // A factor, so no scroll gives 1 and 50 points give 1.2.
    analyzer.zoom_by(1 + ZOOM_PER_POINT * response.scroll);
    if (response.clicked) analyzer.frozen = !analyzer.frozen;
    tooltip(ui, response, "Scroll: zoom · Click: freeze");

    const Rect plot = content.shrunk(6);
    well(ui, content);
    grid(ui, plot, 10, 4);
    ui.horizontal(plot.center().y, plot.left, plot.right, TRACK);

    const Analyzer::Sweep sweep = analyzer.sweep();
    glow_line(ui, waveform(plot, analyzer, sweep), MINT, 1.5F);
    const float milliseconds = static_cast<float>(sweep.length) / sample_rate * 1000;
    ui.text_in(plot, LEFT_TOP,
               fmt::format("{:.1f} ms · auto ×{:.1f}{}", milliseconds, sweep.gain,
                           analyzer.frozen ? " · FROZEN" : ""),
               mono(9, TEXT_DIM));
}

} // namespace tavrin::gui
