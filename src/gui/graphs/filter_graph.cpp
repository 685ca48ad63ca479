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
constexpr float OUT_OF_SIGHT_DB = -54;

/// The filter section as the parameters have it.
struct Section {
    bool parallel() const {
        return p.choice<FilterRouting>(param::filt_routing) == FilterRouting::Parallel;
    }

    float alone(std::size_t filter, float frequency) const {
        const FilterRows& rows = FILTER_ROWS[filter];
        return response(p.choice<FilterType>(rows.type), p[rows.cutoff], p[rows.reso], frequency,
                        sample_rate);
    }

    float together(float frequency) const {
        const float first = alone(0, frequency);
        if (!p.is_on(param::filt2_on)) return first;
        const float second = alone(1, frequency);
        return parallel() ? std::lerp(first, second, p[param::filt_balance]) * PARALLEL_GAIN
                          : first * second;
    }

    ParamValues p;
    float sample_rate;
};

float y_of(Rect plot, float decibels) {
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
    nudge(shared, rows.cutoff, response.drag.x / rect.width());
    nudge(shared, rows.reso, -response.drag.y / rect.height());
    if (!response.double_clicked) return;
    reset(shared, rows.cutoff);
    reset(shared, rows.reso);
}

/// Where the envelope and the modulation have taken the newest voice's cutoff.
void paint_live_curve(const Ui& ui, Rect plot, Section section, const Shared& shared) {
    const float cutoff = shared.cutoff_hz.load();
    if (shared.active_voices.load() == 0 || std::abs(cutoff - section.p[param::cutoff]) <= 1)
        return;
    section.p[param::cutoff] = cutoff;
    ui.stroke(curve_together(plot, section), CYAN.at(102), 1.2F);
    ui.vertical(plot.x_at(position_of(cutoff)), plot.top, plot.bottom, CYAN.at(63));
}

void paint_marker(const Ui& ui, Rect plot, const Section& section, std::size_t filter, bool hot) {
    const float cutoff = section.p[FILTER_ROWS[filter].cutoff];
    const float decibels = std::max(to_decibels(section.alone(filter, cutoff)), BOTTOM_DB);
    marker(ui, {plot.x_at(position_of(cutoff)), y_of(plot, decibels)}, 3.5F,
           FILTER_COLORS[filter].at(76), hot ? 7 : 5);
}

std::string describe(const Section& section, std::size_t filter) {
    const ParamValues& p = section.p;
    const FilterRows& rows = FILTER_ROWS[filter];
    std::string text =
        fmt::format("F{} {}  {}  res {:.0f}%", filter + 1, FILTER_TYPE_NAMES[p.index(rows.type)],
                    PARAMS[rows.cutoff].format(p[rows.cutoff]), p[rows.reso] * 100);
    if (p.is_on(param::filt2_on)) text += section.parallel() ? "  ·  F1 || F2" : "  ·  F1 > F2";
    return text;
}

} // namespace

void filter_graph(const Ui& ui, Rect rect, Shared& shared, std::size_t selected) {
    const Response response = ui.interact({"filter graph"}, rect, Sense::Drag);
    edit(response, rect, shared, FILTER_ROWS[selected]);
    tooltip(ui, response, "Drag: left/right cutoff, up/down resonance · double-click resets");

    const Clip clip = ui.clip(rect);
    const Rect plot = rect.shrunk(4);
    well(ui, rect);
    for (const float decibels : {24.0F, 12.0F, 0.0F, -12.0F, -24.0F, -36.0F})
        ui.horizontal(y_of(plot, decibels), plot.left, plot.right, decibels == 0 ? TRACK : GRID);
    freq_grid(ui, plot);

    const Section section{shared.snapshot(), shared.sample_rate.load()};
    paint_live_curve(ui, plot, section, shared);
    if (section.p.is_on(param::filt2_on)) {
        ui.dashes(curve_alone(plot, section, 0), FILTER_COLORS[0].at(114), 4, 3);
        ui.dashes(curve_alone(plot, section, 1), FILTER_COLORS[1].at(178), 4, 3);
    }
    const Curve curve = curve_together(plot, section);
    fill_under(ui, curve, plot.bottom, CYAN, 0.25F);
    glow_line(ui, curve, CYAN, 1.8F);
    paint_marker(ui, plot, section, selected, response.hot());
    ui.text_in(plot.shrunk(4, 2), LEFT_TOP, describe(section, selected), {9.5F, TEXT_MUTED});
}

} // namespace tavrin::gui
