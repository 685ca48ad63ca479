/*
 * Draws the frequency response of the filter section, and turns a drag anywhere on it into cutoff
 * and resonance of the selected filter. `filter_graph` applies the drag first and then takes a
 * snapshot of the parameters, from which `section_of` collects what the curves need. The joint
 * curve, the marker and the text all come from that snapshot. While voices sound, a second curve
 * shows the same section with the live cutoff put in. Both curves are painted through a memo keyed
 * by the values of the section.
 */
#include "gui/graphs/filter_graph.h"

#include "dsp/filter/response.h"
#include "gui/graphs/plot.h"
#include "gui/toolkit/layers.h"
#include "gui/widgets/binding.h"
#include "gui/widgets/frames.h"

#include <fmt/format.h>

namespace tavrin::gui {
namespace {

constexpr float TOP_DB = 30;
constexpr float BOTTOM_DB = -48;
// Below `BOTTOM_DB`, so that a very quiet stretch of a curve runs under the plot and not along its
// lower edge.
constexpr float OUT_OF_SIGHT_DB = -54;

/// One filter as its knobs set it.
struct Filter {
    FilterType type;
    float cutoff;
    float reso;
};

/// All that the curves of the filter section depend on.
struct Section {
    // Gives a plain gain factor; the callers convert it to decibels.
    float alone(std::size_t filter, float frequency) const {
        const Filter& f = filters[filter];
        return response(f.type, f.cutoff, f.reso, frequency, sample_rate);
    }

    // In series the gains multiply: 0.5 and 0.5 give 0.25. In parallel, a balance of 0 leaves only
    // the first filter and 1 only the second, scaled by `PARALLEL_GAIN`. With the second filter
    // off, routing and balance have no effect.
    float together(float frequency) const {
        const float first = alone(0, frequency);
        if (!second_on) return first;
        const float second = alone(1, frequency);
        return parallel ? std::lerp(first, second, balance) * PARALLEL_GAIN : first * second;
    }

    std::array<Filter, FILTER_COUNT> filters;
    bool second_on;
    bool parallel;
    float balance;
    float sample_rate;
};

Section section_of(const ParamValues& p, float sample_rate) {
    Section section{};
    for (std::size_t filter = 0; filter < FILTER_COUNT; ++filter) {
        const FilterRows& rows = FILTER_ROWS[filter];
        section.filters[filter] = {p.choice<FilterType>(rows.type), p[rows.cutoff], p[rows.reso]};
    }
    section.second_on = p.is_on(param::filt2_on);
    section.parallel = p.choice<FilterRouting>(param::filt_routing) == FilterRouting::Parallel;
    section.balance = p[param::filt_balance];
    section.sample_rate = sample_rate;
    return section;
}

float y_of(Rect plot, float decibels) {
    // The range is 78 dB, so 0 dB lies 30 / 78, about 0.38, of the way down. The lowest level
    // gives 84 / 78, which is just past the bottom edge.
    return plot.y_at((TOP_DB - std::clamp(decibels, OUT_OF_SIGHT_DB, TOP_DB)) /
                     (TOP_DB - BOTTOM_DB));
}

Curve curve_together(Rect plot, const Section& section) {
    return response_curve(plot,
                          [&](float f) { return y_of(plot, to_decibels(section.together(f))); });
}

Curve curve_alone(Rect plot, const Section& section, std::size_t filter) {
    return response_curve(
        plot, [&](float f) { return y_of(plot, to_decibels(section.alone(filter, f))); });
}

void edit(const Response& response, Rect rect, Shared& shared, const FilterRows& rows) {
    // Relative to the size of the graph: a drag across a quarter of the width passes 0.25. Upward
    // drags are negative, hence the sign for the resonance.
    nudge(shared, rows.cutoff, response.drag.x / rect.width());
    nudge(shared, rows.reso, -response.drag.y / rect.height());
    if (!response.double_clicked) return;
    // After the nudges, so that the reset has the last word over any movement during the double
    // click.
    reset(shared, rows.cutoff);
    reset(shared, rows.reso);
}

/// Where the envelope and the modulation have taken the newest voice's cutoff.
void paint_live_curve(const Painter& painter, Rect plot, const Section& section) {
    painter.stroke(curve_together(plot, section), CYAN.at(102), 1.2F);
    // Marks the cutoff of the first filter, the one that `filter_graph` replaces with the live
    // value.
    painter.vertical(plot.x_at(position_of(section.filters[0].cutoff)), plot.top, plot.bottom,
                     CYAN.at(63));
}

void paint_curves(const Painter& painter, Rect plot, const Section& section) {
    // With the second filter off, the joint curve is the first filter's own, and a dashed copy
    // would only cover it.
    if (section.second_on) {
        painter.dashes(curve_alone(plot, section, 0), FILTER_COLORS[0].at(114), 4, 3);
        painter.dashes(curve_alone(plot, section, 1), FILTER_COLORS[1].at(178), 4, 3);
    }
    const Curve curve = curve_together(plot, section);
    fill_under(painter, curve, plot.bottom, CYAN, 0.25F);
    glow_line(painter, curve, CYAN, 1.8F);
}

using PaintSection = void (*)(const Painter& painter, Rect plot, const Section& section);

/// `Paint` from every value of the section, one by one, as the memo takes them.
template <PaintSection Paint>
void paint_from(const Painter& painter, Rect plot, FilterType type1, float cutoff1, float reso1,
                FilterType type2, float cutoff2, float reso2, bool second_on, bool parallel,
                float balance, float sample_rate) {
    // The order of the parameters must match the argument list in `paint_memo`. Most are floats,
    // so two that changed places would still compile and draw a wrong curve.
    const Section section{{{{type1, cutoff1, reso1}, {type2, cutoff2, reso2}}},
                          second_on,
                          parallel,
                          balance,
                          sample_rate};
    Paint(painter, plot, section);
}

/// Copied from the last frame if the section was the same: the curves cost hundreds of filter
/// responses, and change only with the knobs.
template <PaintSection Paint>
void paint_memo(const Painter& painter, Rect plot, const Section& s) {
    // Binds exactly two filters, so another `FILTER_COUNT` stops the build here and in
    // `paint_from` needs new parameters.
    const auto& [first, second] = s.filters;
    painter.memo(paint_from<Paint>, plot, first.type, first.cutoff, first.reso, second.type,
                 second.cutoff, second.reso, s.second_on, s.parallel, s.balance, s.sample_rate);
}

void paint_marker(const Ui& ui, Rect plot, const Section& section, std::size_t filter, bool hot) {
    const float cutoff = section.filters[filter].cutoff;
    // Taken from the filter's own response, so the marker can lie off the joint curve. Raised to
    // `BOTTOM_DB` at least, which keeps it in sight where the curve itself drops below the plot.
    const float decibels = std::max(to_decibels(section.alone(filter, cutoff)), BOTTOM_DB);
    marker(ui, {plot.x_at(position_of(cutoff)), y_of(plot, decibels)}, 3.5F,
           FILTER_COLORS[filter].at(76), hot ? 7 : 5);
}

// Filters are counted from 0 but shown from 1, and a resonance of 0.5 reads "res 50%". The routing
// is added only when the second filter is on, since it means nothing otherwise.
std::string describe(const ParamValues& p, std::size_t filter) {
    const FilterRows& rows = FILTER_ROWS[filter];
    std::string text =
        fmt::format("F{} {}  {}  res {:.0f}%", filter + 1, FILTER_TYPE_NAMES[p.index(rows.type)],
                    PARAMS[rows.cutoff].format(p[rows.cutoff]), p[rows.reso] * 100);
    if (p.is_on(param::filt2_on))
        text += p.choice<FilterRouting>(param::filt_routing) == FilterRouting::Parallel
                    ? "  ·  F1 || F2"
                    : "  ·  F1 > F2";
    return text;
}

} // namespace

void filter_graph(const Ui& ui, Rect rect, Shared& shared, std::size_t selected) {
    const Response response = ui.interact({"filter graph"}, rect, Sense::Drag);
    // Has to come before the snapshot below, or the curve would trail the pointer by a frame.
    edit(response, rect, shared, FILTER_ROWS[selected]);
    tooltip(ui, response, "Drag: left/right cutoff, up/down resonance · double-click resets");

    const Clip clip = ui.clip(rect);
    const Rect plot = rect.shrunk(4);
    well(ui, rect);
    for (const float decibels : {24.0F, 12.0F, 0.0F, -12.0F, -24.0F, -36.0F})
        ui.horizontal(y_of(plot, decibels), plot.left, plot.right, decibels == 0 ? TRACK : GRID);
    freq_grid(ui, plot);

    // One snapshot for everything painted from the knobs, so that curve, marker and text cannot
    // show different values.
    const ParamValues p = shared.snapshot();
    const Section section = section_of(p, shared.sample_rate.load());
    // Loaded once, so that the value compared is also the value drawn.
    const float live_cutoff = shared.cutoff_hz.load();
    // A difference of 1 Hz or less would put the second curve on top of the main one, so it is
    // left out, as it is when no voice sounds.
    if (shared.active_voices.load() != 0 && std::abs(live_cutoff - section.filters[0].cutoff) > 1) {
        // A copy, because the main curve and the marker must keep the cutoff of the knob.
        Section live = section;
        live.filters[0].cutoff = live_cutoff;
        paint_memo<paint_live_curve>(ui, plot, live);
    }
    // Painted after the live curve, so that the setting of the knobs stays on top.
    paint_memo<paint_curves>(ui, plot, section);
    paint_marker(ui, plot, section, selected, response.hot());
    ui.text_in(plot.shrunk(4, 2), LEFT_TOP, describe(p, selected), {9.5F, TEXT_MUTED});
}

} // namespace tavrin::gui
