/*
 * Draws one cycle of an LFO with the running phase and value marked over it. The curve comes from
 * `Lfo::value`, except for sample and hold, which has a fixed staircase. With the Draw shape the
 * pointer is handled before painting, but the settings were read earlier still, so an edit appears
 * in the next frame.
 */
#include "gui/graphs/lfo_graph.h"

#include "dsp/env/lfo.h"
#include "gui/graphs/plot.h"
#include "gui/toolkit/layers.h"
#include "gui/widgets/frames.h"

namespace tavrin::gui {
namespace {

/// Sample and hold has no shape to show, so this stands for it.
Curve staircase(Rect plot) {
    constexpr std::array LEVELS{0.6F, -0.3F, 0.9F, -0.8F, 0.1F, -0.5F, 0.4F, -0.1F};
    Curve curve;
    for (std::size_t i = 0; i < LEVELS.size(); ++i) {
        const Rect step = plot.column(i, LEVELS.size());
        // Both ends of a step get the same height, and the next step starts at the same x, which
        // makes the jump vertical.
        for (const float x : {step.left, step.right})
            curve.push_back({x, plot.y_of_signal(LEVELS[i])});
    }
    return curve;
}

Curve cycle(Rect plot, const Lfo& lfo) {
    if (lfo.shape == LfoShape::SampleHold) return staircase(plot);
    LfoState state(1);
    return trace(200, [&](float t) {
        // The phase stays just under 1, so the last point belongs to the end of this cycle.
        state.phase = std::min(t, 0.99999F);
        return Point{plot.x_at(t), plot.y_of_signal(lfo.value(state))};
    });
}

Response edit_steps(const Ui& ui, Rect rect, Rect plot, Shared& shared, std::size_t lfo) {
    const Response response = ui.interact({"lfo steps", lfo}, rect, Sense::Drag);
    // A click counts as well as a drag, so a step can be set without moving the pointer.
    if (response.dragged || response.clicked) {
        const Point at = ui.pointer();
        // The inverse of the drawing: 1 at the top of the plot, 0 at its centre, -1 at the bottom.
        // In a plot 40 high, a pointer 10 above the centre gives 0.5.
        const float value = (plot.center().y - at.y) / (plot.height() / 2);
        shared.set_plain(LFO_ROWS[lfo].steps[plot.column_at(at.x, LFO_STEP_COUNT)],
                         response.double_clicked ? 0 : value);
    }
    tooltip(ui, response, "Click/drag to draw · double-click a step to zero it");
    return response;
}

void paint_steps(const Ui& ui, Rect plot, const LfoSteps& drawn, bool hovered) {
    for (std::size_t i = 0; i < LFO_STEP_COUNT; ++i) {
        const Rect step = plot.column(i, LFO_STEP_COUNT);
        const Point at{step.center().x, plot.y_of_signal(drawn.steps[i])};
        // Only the horizontal distance counts, as in editing: the lit dot is the step a click
        // would change, however far above or below it the pointer is.
        const bool lit = hovered && std::abs(ui.pointer().x - at.x) <= step.width() / 2;
        ui.disc(at, lit ? 3.5F : 2.2F, lit ? WHITE : VIOLET.at(229));
    }
}

void paint_cycle(const Painter& painter, Rect plot, const Lfo& lfo) {
    const Curve curve = cycle(plot, lfo);
    fill_under(painter, curve, plot.center().y, VIOLET, 0.2F);
    glow_line(painter, curve, VIOLET, 1.6F);
}

/// Copied from the last frame: only a drawn shape is more than its kind.
void paint_shape(const Painter& painter, Rect plot, LfoShape shape) {
    paint_cycle(painter, plot, {.shape = shape});
}

} // namespace

void lfo_graph(const Ui& ui, Rect rect, Shared& shared, std::size_t lfo) {
    const Rect plot = rect.shrunk(6, 7);
    const ParamValues p = shared.snapshot();
    const Lfo settings = Lfo::from_params(p, LFO_ROWS[lfo], p[param::tempo]);
    const bool drawable = settings.shape == LfoShape::Draw;
    const Response response = drawable ? edit_steps(ui, rect, plot, shared, lfo) : Response{};

    const Clip clip = ui.clip(rect);
    well(ui, rect);
    grid(ui, plot, 4, 2);
    if (drawable) {
        paint_cycle(ui, plot, settings);
        paint_steps(ui, plot, settings.steps, response.hovered);
    } else {
        ui.memo(paint_shape, plot, settings.shape);
    }

    // The marker moves from frame to frame, so it is painted here and not inside the memoised
    // picture.
    const float x = plot.x_at(std::clamp(shared.lfo_phase[lfo].load(), 0.0F, 1.0F));
    ui.vertical(x, plot.top, plot.bottom, WHITE.at(38));
    marker(ui, {x, plot.y_of_signal(shared.lfo_value[lfo].load())}, 3, WHITE.at(38), 6.5F);
}

} // namespace tavrin::gui
