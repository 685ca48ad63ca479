/*
 * Draws three effect displays from values loaded out of Shared when called, and writes nothing
 * back. The equaliser curve is computed from the parameters, while the two dynamics displays show
 * gains published in decibels. Each paints its well first, because whatever is painted earlier
 * would be covered by it.
 */
#include "gui/graphs/fx_graphs.h"

#include "dsp/fx/eq.h"
#include "gui/graphs/plot.h"
#include "gui/widgets/frames.h"

#include <fmt/format.h>

namespace tavrin::gui {
namespace {

// Decibels from the centre line to either edge: +9 dB gives 9 / 18 = 0.5, half way up.
constexpr float EQ_RANGE_DB = 18;
constexpr float GAIN_RANGE_DB = 24;

} // namespace

void eq_graph(const Ui& ui, Rect rect, const Shared& shared) {
    using namespace param;
    const ParamValues p = shared.snapshot();
    const float rate = shared.sample_rate.load();
    const Eq3::Filters filters =
        Eq3::design(p[eq_low], p[eq_mid_freq], p[eq_mid], p[eq_high], rate);

    const Rect plot = rect.shrunk(4);
    // The filters run in series, so their magnitudes multiply: gains of 2 and 2 make 4, about 12
    // dB, drawn at 0.67.
    const Curve curve = response_curve(plot, [&](float frequency) {
        float gain = 1;
        for (const Biquad& filter : filters) gain *= filter.magnitude(frequency, rate);
        return plot.y_of_signal(to_decibels(gain) / EQ_RANGE_DB);
    });

    // Stacked boosts can pass 18 dB and nothing clamps the curve, so the clip has to cover the
    // stroke.
    const Clip clip = ui.clip(rect);
    well(ui, rect);
    ui.horizontal(plot.center().y, plot.left, plot.right, TRACK);
    ui.stroke(curve, BLUE, 1.8F);
}

void comp_graph(const Ui& ui, Rect rect, const Shared& shared) {
    const float gain = std::clamp(shared.comp_gain_db.load(), -GAIN_RANGE_DB, 0.0F);
    const Rect track = rect.shrunk(8, 0).with_height(12);
    well(ui, rect);
    ui.fill(track, GRID, 2);
    // At -6 dB the red starts at 1 - 6 / 24 = 0.75 and fills the right quarter; at 0 dB it has no
    // width.
    ui.fill(track.between(track.x_at(1 + gain / GAIN_RANGE_DB), track.right), RED, 2);
    ui.text_in(rect.shrunk(8, 4), LEFT_TOP, fmt::format("GAIN REDUCTION {:.1f} dB", gain),
               {9, TEXT_MUTED});
}

void ott_graph(const Ui& ui, Rect rect, const Shared& shared) {
    constexpr auto BAND_NAMES = texts("LOW", "MID", "HIGH");
    const Rect tracks{rect.left + 8, rect.top + 8, rect.right - 8, rect.bottom - 16};
    well(ui, rect);
    for (std::size_t band = 0; band < OTT_BAND_COUNT; ++band) {
        const Rect track = tracks.column(band, OTT_BAND_COUNT).shrunk(6, 0);
        const float gain = std::clamp(shared.ott_gain_db[band].load() / GAIN_RANGE_DB, -1.0F, 1.0F);
        ui.fill(track, GRID, 2);
        // Comparing with 0 pins one edge to the centre: a boost grows up from it, a cut hangs
        // down.
        ui.fill({track.left, track.y_of_signal(std::max(gain, 0.0F)), track.right,
                 track.y_of_signal(std::min(gain, 0.0F))},
                gain > 0 ? GREEN : RED, 2);
        ui.horizontal(track.center().y, track.left, track.right, TEXT_DIM);
        ui.text({track.center().x, rect.bottom - 3}, CENTER_BOTTOM, BAND_NAMES[band],
                SMALL_CAPTION);
    }
}

} // namespace tavrin::gui
