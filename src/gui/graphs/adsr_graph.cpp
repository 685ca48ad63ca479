/*
 * Draws an ADSR envelope and lets its corners be dragged to turn the knobs. On each call
 * `adsr_graph` reads the knobs, lays the four stages side by side in a `Shape`, settles which
 * handle a drag holds, nudges the parameters and paints. Curve, letters, handles and playhead all
 * take their positions from the same layout, so they agree. The knobs are read before the drag is
 * applied, so its effect shows on the next call.
 */
#include "gui/graphs/adsr_graph.h"

#include "dsp/env/env_curve.h"
#include "gui/graphs/plot.h"
#include "gui/widgets/binding.h"
#include "gui/widgets/frames.h"

namespace tavrin::gui {
namespace {

// Shares of the plot's width: a time at its longest, and the sustain.
constexpr float TIME_SHARE = 0.27F;
// Three times at their longest and the plateau fill the plot exactly: 3 * 0.27 + 0.19 = 1.
constexpr float PLATEAU_SHARE = 0.19F;

constexpr float GRAB_RADIUS = 28;
constexpr float HOVER_RADIUS = 14;

// In the order of `Shape::handles`, whose positions these are. `NO_HANDLE` doubles as their
// number.
enum Handle : std::size_t { PEAK, DECAY_END, SUSTAIN_END, RELEASE_END, NO_HANDLE };

/// How far the knobs of an envelope are turned.
struct Knobs {
    float attack, decay, sustain, release;
};

// The sustain is taken as stored, because it serves directly as a level; the times go through
// `norm_of` to become knob positions.
Knobs knobs_of(const Shared& shared, const EnvRows& rows) {
    return {norm_of(shared, rows.attack), norm_of(shared, rows.decay),
            shared.values[rows.sustain].load(), norm_of(shared, rows.release)};
}

/// An envelope laid out in a plot. Times are on their knobs' logarithmic scale.
struct Shape {
    Shape(Rect area, Knobs knobs) : plot(area), sustain(knobs.sustain) {
        // In a plot 400 wide, a time at half its range gets 0.27 * 400 * 0.5 = 54. The minimum of
        // 2 keeps a stage visible at the knob's lowest position.
        const auto width = [&](float time) {
            return std::max(TIME_SHARE * plot.width() * time, 2.0F);
        };
        // Each cut takes its strip from what the previous one left, so this order is the order on
        // screen. `plot` was copied before the cuts and keeps the full area.
        attack = area.cut_left(width(knobs.attack));
        decay = area.cut_left(width(knobs.decay));
        plateau = area.cut_left(PLATEAU_SHARE * plot.width());
        release = area.cut_left(width(knobs.release));
    }

    // Height is measured from the top, so a level of 1 lies on the upper edge and 0 on the lower.
    float y_of(float level) const { return plot.y_at(1 - level); }

    std::array<Point, NO_HANDLE> handles() const {
        return {{{attack.right, plot.top},
                 {decay.right, y_of(sustain)},
                 {plateau.right, y_of(sustain)},
                 {release.right, plot.bottom}}};
    }

    Curve curve() const {
        constexpr std::size_t SEGMENTS = 40;
        Curve points = trace(SEGMENTS, [&](float t) {
            // The cap keeps the line inside the plot where the attack curve goes beyond full
            // level.
            return Point{attack.x_at(t), y_of(std::min(env_curve::attack_level(t), 1.0F))};
        });
        const auto fall = [&](Rect stage, float from, float to) {
            // Starts at 1 because the stage before has already added the point at 0.
            for (std::size_t i = 1; i <= SEGMENTS; ++i) {
                const float t = ratio(i, SEGMENTS);
                const float level = env_curve::fall_level(from, to, t);
                // Held at the target, so that the line does not dip below the level at which the
                // next stage goes on.
                points.push_back({stage.x_at(t), y_of(std::max(to, level))});
            }
        };
        fall(decay, 1, sustain);
        points.push_back({plateau.right, y_of(sustain)});
        fall(release, sustain, 0);
        return points;
    }

    /// The inverse of the curve.
    std::optional<float> x_of(EnvStage stage, float level) const {
        using namespace env_curve;
        switch (stage) {
        case EnvStage::Attack: return attack.x_at(attack_progress(level));
        case EnvStage::Decay: return decay.x_at(fall_progress(1, sustain, level));
        // The level is constant here and tells nothing about the time, so the middle stands for
        // the whole stage.
        case EnvStage::Sustain: return plateau.center().x;
        case EnvStage::Release:
            // The release is drawn as a fall from the sustain. The small minimum leaves some
            // height to fall through when the sustain is 0.
            return release.x_at(fall_progress(std::max(sustain, 0.001F), 0, level));
        // The other stages have no place on the graph, and `paint_playhead` then draws nothing.
        default: return std::nullopt;
        }
    }

    Rect plot;
    float sustain;
    Rect attack, decay, plateau, release;
};

// The search starts at the grab radius, so a handle that far away or farther is not taken. Of two
// at the same distance, the earlier wins.
std::size_t nearest_handle(const Shape& shape, Point to) {
    std::size_t nearest = NO_HANDLE;
    float shortest = GRAB_RADIUS;
    const auto handles = shape.handles();
    for (std::size_t i = 0; i < handles.size(); ++i) {
        const float distance = (handles[i] - to).length();
        if (distance >= shortest) continue;
        nearest = i;
        shortest = distance;
    }
    return nearest;
}

void drag_handle(std::size_t handle, Point drag, Rect plot, Shared& shared, const EnvRows& rows) {
    // Scaled to the longest stage, so that the corner keeps up with the pointer: in a plot 400
    // wide, a drag of 54 is half of 108 and turns the knob by 0.5.
    const float across = drag.x / (TIME_SHARE * plot.width());
    if (handle == PEAK) nudge(shared, rows.attack, across);
    if (handle == DECAY_END) nudge(shared, rows.decay, across);
    // Both ends of the plateau set its height. Upward drags are negative, hence the sign.
    if (handle == DECAY_END || handle == SUSTAIN_END)
        nudge(shared, rows.sustain, -drag.y / plot.height());
    if (handle == RELEASE_END) nudge(shared, rows.release, across);
}

/// Copied from the last frame while the knobs stand still, as they mostly do.
void paint_curve(const Painter& painter, Rect plot, float attack, float decay, float sustain,
                 float release, Color accent) {
    const Shape shape(plot, {attack, decay, sustain, release});
    const Curve curve = shape.curve();
    fill_under(painter, curve, plot.bottom, accent, 0.28F);
    glow_line(painter, curve, accent, 1.8F);
    const float sustain_y = shape.y_of(shape.sustain);
    painter.dashes(Curve{{plot.left, sustain_y}, {plot.right, sustain_y}}, accent.at(63), 3, 4);
}

void paint_handles(const Ui& ui, const Shape& shape, std::size_t active, bool hovered,
                   Color accent) {
    const auto handles = shape.handles();
    for (std::size_t i = 0; i < handles.size(); ++i) {
        // The held handle stays lit even when the pointer has run ahead of it.
        const bool lit =
            i == active || (hovered && (handles[i] - ui.pointer()).length() <= HOVER_RADIUS);
        ui.disc(handles[i], lit ? 8 : 6, accent.at(56));
        ui.disc(handles[i], 3.5F, lit ? WHITE : accent);
    }
}

void paint_playhead(const Ui& ui, const Shape& shape, const EnvelopeDisplay& live) {
    // Loaded once and used for both coordinates, so that the marker sits on the curve even if the
    // level changes meanwhile.
    const float level = live.level.load();
    const std::optional<float> x = shape.x_of(live.stage.load(), level);
    if (!x) return;
    ui.vertical(*x, shape.plot.top, shape.plot.bottom, WHITE.at(30));
    marker(ui, {*x, shape.y_of(level)}, 3, WHITE.at(38), 7);
}

void paint_letters(const Ui& ui, const Shape& shape) {
    constexpr float PITCH = 7; // keeps the letters of very short stages apart
    float x = -INFINITY;
    const auto letter = [&](std::string_view text, float wanted_x) {
        // Each letter stands at least `PITCH` to the right of the last: after one at 10, a letter
        // wanted at 12 goes to 17. The first is free, as `x` starts at minus infinity.
        x = std::max(wanted_x, x + PITCH);
        ui.text({x, shape.plot.bottom - 2}, CENTER_BOTTOM, text, mono(8.5F, TEXT_DIM));
    };
    letter("A", shape.attack.center().x + 6);
    letter("D", shape.decay.center().x);
    letter("S", shape.plateau.center().x);
    letter("R", shape.release.center().x);
}

} // namespace

void adsr_graph(const Ui& ui, Rect rect, Shared& shared, std::size_t envelope, Color accent) {
    const EnvRows& rows = ENV_ROWS[envelope];
    const Rect plot = rect.shrunk(8);
    const Knobs knobs = knobs_of(shared, rows);
    const Shape shape(plot, knobs);

    const Id id{"envelope", envelope};
    const Response response = ui.interact(id, rect, Sense::Drag);
    // Chosen once, from where the button went down, and remembered for the whole drag. A new
    // choice on each call could jump to another handle that comes closer.
    if (response.drag_started)
        ui.remember(id, static_cast<float>(nearest_handle(shape, ui.press_position())));
    const std::size_t active =
        response.dragged ? saturate<std::size_t>(ui.recall(id, NO_HANDLE)) : NO_HANDLE;
    // Without a drag the handle is `NO_HANDLE`, which matches no case and changes nothing.
    drag_handle(active, response.drag, plot, shared, rows);

    const Clip clip = ui.clip(rect);
    well(ui, rect);
    grid(ui, plot, 8, 4);
    // Only the curve goes through the memo. Handles and playhead follow the pointer and the
    // sounding voice, so they are painted afresh on top.
    ui.memo(paint_curve, plot, knobs.attack, knobs.decay, knobs.sustain, knobs.release, accent);
    paint_letters(ui, shape);
    paint_handles(ui, shape, active, response.hovered, accent);
    paint_playhead(ui, shape, shared.envelopes[envelope]);
}

} // namespace tavrin::gui
