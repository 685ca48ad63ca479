/*
 * Draws parameter knobs and turns pointer input into parameter changes. For each knob,
 * `knob_labeled` polls the control, lets `turn` write to the shared parameter, and only then reads
 * the value back to paint the dial and its text, so a change shows in the same frame. Positions
 * and modulation are on the 0..1 scale until `angle_of` maps them to the dial. The other functions
 * divide an area into cells or build arcs.
 */
#include "gui/widgets/knob.h"

#include "gui/toolkit/layers.h"
#include "gui/widgets/binding.h"
#include "gui/widgets/mod_reach.h"

#include <fmt/format.h>

#include <numbers>

namespace tavrin::gui {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float TEXT_HEIGHT = 28; ///< Of the label and the value together.

// On the 0..1 scale, for each point of travel.
constexpr float DRAG_SPEED = 0.0055F;
// A full sweep takes about 833 points of travel at this speed, against about 182 at DRAG_SPEED.
constexpr float FINE_DRAG_SPEED = 0.0012F;
// One notch of the wheel is 40 points, so it moves an unstepped parameter by 0.06.
constexpr float SCROLL_SPEED = 0.0015F;

/// Three quarters of a turn, open at the bottom.
float angle_of(float norm) {
    // With y running downwards, 0 is at the lower left (0.75 pi), 0.5 at the top (1.5 pi) and 1 at
    // the lower right (2.25 pi). The clamp lets callers pass sums beyond the ends, as the
    // modulation does.
    return 0.75F * PI + std::clamp(norm, 0.0F, 1.0F) * 1.5F * PI;
}

Point on_circle(Point center, float radius, float angle) {
    return center + Point{std::cos(angle), std::sin(angle)} * radius;
}

void turn(const Ui& ui, Id id, const Response& response, Shared& shared, ParamId row) {
    const ParamInfo& info = PARAMS[row];
    // The drag keeps a position of its own, which a stepped value could not hold.
    if (response.drag_started) ui.remember(id, norm_of(shared, row));
    if (response.dragged) {
        const float speed = ui.shift_held() ? FINE_DRAG_SPEED : DRAG_SPEED;
        // Up and right both raise the value, right at half the rate. Moving 20 up and 10 right
        // gives 25 points, or 0.1375 at the normal speed.
        const float travel = response.drag.x / 2 - response.drag.y;
        // The fallback of 0 is not reached: a drag's first frame has stored the position above.
        const float position = std::clamp(ui.recall(id, 0) + travel * speed, 0.0F, 1.0F);
        ui.remember(id, position);
        shared.set_norm(row, position);
    }
    // A stepped parameter moves one unit per frame with scrolling, however far the wheel went:
    // 0.25 for a range of 0 to 4. Without the test for zero, `copysign` would step it in every
    // frame.
    if (response.scroll != 0)
        nudge(shared, row,
              info.stepped() ? std::copysign(1 / (info.max - info.min), response.scroll)
                             : response.scroll * SCROLL_SPEED);
    // Comes last, so that the default wins over any other movement in the frame.
    if (response.double_clicked) reset(shared, row);
}

struct Dial {
    void paint_body(bool hot) const {
        painter.disc(center + Point{0, 1.5F}, radius - 3, BLACK.at(90));
        painter.disc(center, radius - 4, Color::hex(hot ? 0x2A2E36 : 0x23272F));
        painter.ring(center, radius - 4, Color::hex(0x3E434D));
        painter.stroke(arc(radius - 0.5F, 0, 1), TRACK, 3);
    }

    void paint_value(float origin, Color accent, bool hot) const {
        // Compares angles, not norms, so that values clamped to the same end count as equal and no
        // empty arc is stroked.
        if (std::abs(angle_of(norm) - angle_of(origin)) <= 0.001F) return;
        const Curve points = arc(radius - 0.5F, std::min(origin, norm), std::max(origin, norm));
        painter.stroke(points,
                       {{alpha(accent, 0.12F), 6}, {hot ? lighten(accent, 0.2F) : accent, 3}});
    }

    void paint_modulation(ModReach reach) const {
        // The ends are clamped by `angle_of`: at 0.9 with 0.3 upwards the arc stops at 1.
        if (angle_of(norm + reach.up) - angle_of(norm + reach.down) > 0.01F)
            painter.stroke(arc(radius + 3, norm + reach.down, norm + reach.up), alpha(PINK, 0.55F),
                           2);
        if (std::abs(reach.live) > 0.0001F)
            painter.disc(on_circle(center, radius + 3, angle_of(norm + reach.live)), 2.6F, WHITE);
    }

    void paint_pointer() const {
        // The pointer ends 6 points inside the radius, but on small dials at 0.58 of it, to keep
        // some length: at radius 20 it ends at 14, at radius 10 at 5.8.
        painter.line(on_circle(center, 0.18F * radius, angle_of(norm)),
                     on_circle(center, std::max(radius - 6, 0.58F * radius), angle_of(norm)), TEXT,
                     2);
    }

    Curve arc(float at_radius, float from_norm, float to_norm) const {
        return arc_points(center, at_radius, angle_of(from_norm), angle_of(to_norm));
    }

    const Painter& painter;
    Point center;
    float radius;
    float norm;
};

/// All of a knob but its text, which depends on nothing but these: the same knob is drawn in frame
/// after frame, and can be copied from the last.
void paint_dial(const Painter& painter, Point center, float radius, float norm, float origin,
                Color accent, bool hot, bool modulated, float down, float up, float live) {
    const Dial dial{painter, center, radius, norm};
    dial.paint_body(hot);
    dial.paint_value(origin, accent, hot);
    if (modulated) dial.paint_modulation({down, up, live});
    dial.paint_pointer();
}

} // namespace

void knob_labeled(const Ui& ui, Rect cell, Shared& shared, Knob knob, Color accent, float size) {
    const ParamInfo& info = PARAMS[knob.row];
    const float diameter = std::min(size, cell.height() - TEXT_HEIGHT);
    // The sensitive area is 16 points wider than the dial and at least 46, but stays within the
    // cell, so neighbours do not overlap.
    const float half_width = std::min(std::max(diameter + 16, 46.0F), cell.width()) / 2;
    const float x = cell.center().x;
    const Rect rect{x - half_width, cell.top, x + half_width, cell.top + diameter + TEXT_HEIGHT};

    const Id id{knob.label, knob.row};
    const Response response = ui.interact(id, rect, Sense::Drag);
    turn(ui, id, response, shared, knob.row);

    const bool hot = response.hot();
    // A range that is symmetric about zero, such as -12 to 12, has its value arc grow from the
    // middle.
    const bool centered = info.kind == ParamKind::Bipolar || info.min == -info.max;
    const std::optional<ModReach> reach = mod_reach(shared, knob.row);
    const ModReach reaches = reach.value_or(ModReach{});
    // Whatever the dial's look depends on has to be passed as an argument here. Anything
    // `paint_dial` read elsewhere could change without the memo noticing.
    ui.memo(paint_dial, {x, rect.top + diameter / 2 + 2}, diameter / 2, norm_of(shared, knob.row),
            centered ? 0.5F : 0, accent, hot, reach.has_value(), reaches.down, reaches.up,
            reaches.live);

    const std::string value = info.format(shared.values[knob.row].load());
    const float room = cell.width() - 2;
    ui.text({x, rect.top + diameter + 6}, CENTER_TOP, knob.label,
            {10.5F, hot ? accent : TEXT_MUTED}, room);
    ui.text({x, rect.top + diameter + 18}, CENTER_TOP, value, mono(9.5F, hot ? TEXT : TEXT_DIM),
            room);
    // The text is only formatted when a tooltip is due, not in every frame.
    if (response.resting)
        tooltip(ui, response,
                fmt::format("{}: {}\nDrag · Shift=fine · Double-click=reset", info.name, value));
}

void knob_cells(const Ui& ui, Rect area, Shared& shared, const std::vector<Knob>& knobs,
                Color accent, float cell_width, float size) {
    for (const Knob& knob : knobs)
        knob_labeled(ui, area.cut_left(cell_width), shared, knob, accent, size);
}

void knobs_across(const Ui& ui, Rect area, Shared& shared, const std::vector<Knob>& knobs,
                  Color accent, float size) {
    knob_cells(ui, area, shared, knobs, accent, area.column(0, knobs.size()).width(), size);
}

KnobRows two_knob_rows(Rect area) {
    constexpr float GAP = 2;
    constexpr float BORROWED = 4; // of the panel's bottom padding
    // An area 150 high gives rows of at most 76, which with the gap take 154: the 4 borrowed
    // points.
    const float height =
        std::min(KNOB_CELL.height, std::floor((area.height() + BORROWED - GAP) / 2));
    // A braced list is evaluated from left to right, so the first row is cut before the second.
    return {area.cut_top(height, GAP), area.cut_top(height)};
}

Curve arc_points(Point center, float radius, float from, float to) {
    // One segment for each 1/48 of pi, so the full sweep of 1.5 pi gets 72. Very short arcs still
    // get two.
    const auto segments = saturate<std::size_t>(std::ceil(std::abs(to - from) / (PI / 48)));
    return trace(std::max<std::size_t>(segments, 2),
                 [&](float t) { return on_circle(center, radius, from + t * (to - from)); });
}

} // namespace tavrin::gui
