/*
 * Previews one oscillator, with the wave parameter choosing the path. Basic waves go from
 * `Preview::paint_wave` through the memo to the free `paint_wave`, which builds a Wave and paints
 * it. Wavetables go to `paint_table`, which is redrawn on every call. Preview holds a single
 * parameter snapshot, so curves and labels agree with each other, but it only refers to the Ui and
 * the rows and must not outlive them.
 */
#include "gui/graphs/osc_preview.h"

#include "dsp/osc/waves.h"
#include "dsp/wavetable/factory_tables.h"
#include "gui/graphs/plot.h"
#include "gui/widgets/frames.h"

#include <fmt/format.h>

namespace tavrin::gui {
namespace {

constexpr Color LABEL_COLOR = ORANGE.at(229);

/// A basic wave, from all that its preview depends on.
struct Wave {
    Curve curve(float phase_offset) const {
        // The floor keeps the shape visible when the level is turned down to 0.
        const float amplitude = std::max(level, 0.08F);
        // The engine takes the DC out of a pulse. Drawn so, a narrow one would leave the plot.
        const float dc = shape == Waveform::Pulse ? 2 * pw - 1 : 0;
        return trace(160, [&](float t) {
            // Two periods over the width. Subtracting the floor also wraps negative offsets: -0.1
            // turns become phase 0.9.
            const float turns = 2 * t + phase_offset;
            const float phase = warp_phase(warp, warp_amount, turns - std::floor(turns));
            // Exactly on a jump the engine gives its middle.
            const float clear = std::clamp(phase + 1e-6F, 1e-6F, 0.99999F);
            const float sample = wave_sample(shape, clear, 0, pw) + dc;
            return Point{plot.x_at(t), plot.y_of_signal(sample * amplitude)};
        });
    }

    void paint(const Painter& painter) const {
        grid(painter, plot, 4, 2);
        // Detune is shown as a shift in phase. With 4 voices and detune 1, voices 1 to 3 are
        // shifted by -0.0875, 0 and 0.0875 turns. They come first so that the main wave lies on
        // top.
        for (std::size_t voice = 1; voice < unison; ++voice)
            painter.stroke(curve((ratio(voice, unison) - 0.5F) * detune * 0.35F), ORANGE.at(45), 1);
        const Curve wave = curve(0);
        fill_under(painter, wave, plot.center().y, ORANGE, 0.18F);
        glow_line(painter, wave, ORANGE, 1.6F);
        if (unison > 1)
            painter.text_in(plot.moved(0, -4), RIGHT_TOP, fmt::format("×{}", unison),
                            {10, LABEL_COLOR});
    }

    // The order of the fields must match the initialiser in the free `paint_wave`. Swapping
    // `level` and `pw` would still compile, as both are floats.
    Rect plot;
    Waveform shape;
    float level;
    float pw;
    Warp warp;
    float warp_amount;
    float detune;
    std::size_t unison;
};

/// Copied from the last frame while the knobs stand still: a wave is many voices of many points.
void paint_wave(const Painter& painter, Rect plot, Waveform shape, float level, float pw, Warp warp,
                float warp_amount, float detune, std::size_t unison) {
    Wave{plot, shape, level, pw, warp, warp_amount, detune, unison}.paint(painter);
}

/// One oscillator in one rectangle.
struct Preview {
    float warped(float phase) const {
        return warp_phase(p.choice<Warp>(rows.warp), p[rows.warp_amt], phase);
    }

    void paint_wave() const {
        // Whatever the picture depends on has to be among these arguments. A setting read in some
        // other way could change while the old picture stayed.
        ui.memo(gui::paint_wave, plot, p.choice<Waveform>(rows.wave), p[rows.level], p[rows.pw],
                p.choice<Warp>(rows.warp), p[rows.warp_amt], p[rows.detune], p.index(rows.uni));
    }

    /// Later frames lie further up and to the right.
    Rect frame_rect(float depth) const {
        // The frame leaves 26% of the width and 38% of the height free, which is exactly how far
        // it travels: depth 0 sits at the bottom left, depth 1 at the top right.
        const Size size{0.74F * plot.width(), 0.62F * plot.height()};
        return Rect::at({plot.x_at(0.26F * depth), plot.y_at(0.38F * (1 - depth))}, size);
    }

    Curve frame_curve(const Wavetable& table, float depth) const {
        constexpr std::size_t LEVEL = 4; // 64 harmonics: as many as the points can show
        const Rect rect = frame_rect(depth);
        return trace(96, [&](float t) {
            const float sample = table.sample(LEVEL, depth, warped(std::min(t, 0.9999F)));
            return Point{rect.x_at(t), rect.y_of_signal(0.9F * sample)};
        });
    }

    void paint_table(const Wavetable& table) const {
        const float position = p[rows.wtpos];
        // At most 24 frames are traced, spread evenly over the depth. At least 1 keeps `traces -
        // 1` from wrapping around.
        const std::size_t traces = std::clamp<std::size_t>(table.frames, 1, 24);
        // Counts down so that the farthest frame is painted first and nearer ones cover it.
        for (std::size_t k = traces; k-- > 0;) {
            const float depth = ratio(k, traces - 1);
            // The fourth power fades quickly: opacity is 0.30 at the chosen position and about
            // 0.09 at a distance of 0.5.
            const float nearness = std::pow(1 - std::abs(depth - position), 4.0F);
            ui.stroke(frame_curve(table, depth), alpha(ORANGE, nearness * 0.22F + 0.08F), 1);
        }
        const Curve curve = frame_curve(table, position);
        fill_under(ui, curve, frame_rect(position).center().y, ORANGE,
                   p[rows.level] * 0.1F + 0.15F);
        glow_line(ui, curve, ORANGE, 1.6F);
        paint_table_labels(table);
    }

    void paint_table_labels(const Wavetable& table) const {
        constexpr TextStyle POSITION_STYLE{9.5F, TEXT_MUTED};
        const std::string position = fmt::format("{:.0f}%", p[rows.wtpos] * 100);
        std::string name = fmt::format("{} · {}f", trunc(table.name, 16), table.frames);
        if (p.index(rows.uni) > 1) name += fmt::format(" ×{}", p.index(rows.uni));

        // The position takes its own width from the left first; the name is then aligned within
        // what remains.
        Rect line = labels();
        ui.text_in(line.cut_left(ui.text_width(position, POSITION_STYLE), 4), LEFT_TOP, position,
                   POSITION_STYLE);
        ui.text_in(line, RIGHT_TOP, name, {9.5F, LABEL_COLOR});
    }

    Rect labels() const { return plot.moved(0, -4); }

    const Ui& ui;
    Rect plot;
    ParamValues p;
    const OscRows& rows;
};

} // namespace

void osc_preview(const Ui& ui, Rect rect, const Shared& shared, std::size_t osc) {
    const OscRows& rows = OSC_ROWS[osc];
    const Preview preview{ui, rect.shrunk(6, 8), shared.snapshot(), rows};
    const Clip clip = ui.clip(rect);
    well(ui, rect);
    if (preview.p.choice<Waveform>(rows.wave) != Waveform::Wavetable) return preview.paint_wave();

    // Holding the pointer here keeps the custom table alive until painting is done, even if
    // another one replaces it meanwhile.
    const std::shared_ptr<const Wavetable> custom = shared.custom_tables[osc].get();
    preview.paint_table(chosen_table(preview.p.choice<TableChoice>(rows.table), custom.get()));
}

} // namespace tavrin::gui
