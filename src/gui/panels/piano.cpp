/*
 * Shows the controls of the sampler or of the modeled piano, chosen by the engine parameter on
 * each call. Both write a status into the title line and then share one layout, with the velocity
 * curve on the left and two rows of knobs beside it. The sampler adds a menu of sample sets, whose
 * entries act on the SampleChoice, and a credit in the corner.
 */
#include "gui/panels/piano.h"

#include "dsp/piano/piano_params.h"
#include "dsp/sampler/sampler_params.h"
#include "gui/graphs/plot.h"
#include "gui/widgets/combo.h"
#include "gui/widgets/frames.h"
#include "gui/widgets/knob.h"
#include "util/data_dir.h"
#include "util/text.h"

#include <fmt/format.h>

namespace tavrin::gui {
namespace {

using namespace param;

constexpr float CELL_WIDTH = 62;

struct Status {
    std::string text;
    Color color;
};

void header_text(const Ui& ui, Rect line, const Status& status) {
    ui.text_in(line.shrunk(4, 0), RIGHT, status.text, {10.5F, status.color});
}

void velocity_response(const Ui& ui, Rect rect, float exponent) {
    const Rect plot = rect.shrunk(8);
    well(ui, rect);
    grid(ui, plot, 4, 4);
    // Full velocity gives 1 for any exponent; with exponent 2, half velocity gives 0.25. The value
    // is subtracted from 1 to turn the curve upright on the plot.
    const auto point_at = [&](float t) {
        return Point{plot.x_at(t), plot.y_at(1 - std::pow(t, exponent))};
    };
    ui.stroke(trace(64, point_at), ORANGE, 2);
    ui.text_in(plot, LEFT_TOP, "VELOCITY RESPONSE", CAPTION);
}

/// The part that both pianos have.
void curve_and_knobs(const Ui& ui, Rect content, Shared& shared, float exponent,
                     const std::vector<Knob>& upper, const std::vector<Knob>& lower) {
    // The plot takes 28% of the width within its limits, 224 of 800 for example. Cutting it off
    // `content` leaves the rest for the knobs, so it has to come before two_knob_rows.
    velocity_response(ui, content.cut_left(std::clamp(0.28F * content.width(), 160.0F, 260.0F), 14),
                      exponent);
    const KnobRows rows = two_knob_rows(content);
    knob_cells(ui, rows.upper, shared, upper, ORANGE, CELL_WIDTH);
    knob_cells(ui, rows.lower, shared, lower, ORANGE, CELL_WIDTH);
}

// An empty list of sets is reported before the loader's state is looked at, so the folder to fill
// is named whatever that state is.
Status load_status(const SampleChoice& samples) {
    if (samples.sets().empty()) return {"No sample sets in " + samples_dir().native(), RED};
    const LoadStatus status = samples.status();
    switch (status.tag) {
    case LoadStatus::Tag::Loading:
        return {fmt::format("Loading samples… {:.0f}%", status.progress * 100), YELLOW};
    case LoadStatus::Tag::Ready: return {"Loaded: " + status.text, GREEN};
    case LoadStatus::Tag::Failed: return {status.text, RED};
    default: return {"—", TEXT_DIM};
    }
}

/// For the two freely licensed libraries that the factory presets are made for.
std::string_view credit(const Path& set) {
    // The whole path is searched in lower case, so the name of a parent folder can match too.
    const std::string path = ascii_lower(set.native());
    if (path.find("salamander") != std::string::npos)
        return "Salamander Grand Piano V3 by Alexander Holm, CC BY 3.0";
    if (path.find("upright") != std::string::npos)
        return "Upright Piano KW by Gonzalo and Roberto (FreePats), CC0";
    return {};
}

Menu set_menu(SampleChoice& samples) {
    Menu menu;
    // Each action keeps its own copy of the path, since `set` is gone when the loop ends.
    // `samples` is held by reference and must outlive the menu.
    for (const SampleSet& set : samples.sets())
        menu.push_back({.text = set.name,
                        .selected = set.path == samples.path(),
                        .hint = set.path.native(),
                        .pick = [&samples, path = set.path] { samples.choose(path); }});
    // Present even without any sets, so that newly added files can be found; the separator is left
    // out when nothing stands above it.
    menu.push_back({.text = "Rescan samples folder",
                    .separated = !menu.empty(),
                    .pick = [&samples] { samples.rescan(); }});
    return menu;
}

void sampler(const Ui& ui, Rect rect, Shared& shared, SampleChoice& samples) {
    const Rect content = panel(ui, rect, "SAMPLER", ORANGE);
    Row row = Row::from_left(title_line(rect, 190));
    label(ui, row, "SET", CAPTION);
    const SampleSet* const chosen = samples.chosen();
    drop_down(ui, {"sample set"}, row.next(220).with_height(16),
              chosen ? trunc(chosen->name, 30) : "Choose sample set",
              [&] { return set_menu(samples); });
    // The status gets what the label and the drop-down leave of the title line.
    header_text(ui, row.rest(), load_status(samples));

    curve_and_knobs(ui, content, shared,
                    sampler_velocity_exponent(shared.values[pn_vel_curve].load()),
                    {pn_bright, pn_width, pn_vel_curve}, {{pn_release, "Release"}, pn_noise});
    // The panel was passed on by value, so `content` is still the whole of it here, not what the
    // plot and knobs left over.
    if (samples.path()) ui.text_in(content, RIGHT_BOTTOM, credit(*samples.path()), CAPTION);
}

void modeled_piano(const Ui& ui, Rect rect, Shared& shared) {
    const Rect content = panel(ui, rect, "MODELED PIANO", ORANGE);
    header_text(ui, title_line(rect, 190), {"waveguide strings · hammer · soundboard", TEXT_DIM});
    // Both pianos read the same pn_vel_curve, but each turns it into an exponent with its own
    // function, so the plot has to use the one for its engine.
    curve_and_knobs(ui, content, shared,
                    piano_velocity_exponent(shared.values[pn_vel_curve].load()),
                    {pn_hardness, pn_decay, pn_bright, pn_detune, pn_stiff, pn_strike},
                    {pn_body, pn_width, pn_vel_curve, pn_release, pn_noise});
}

} // namespace

// Any engine other than the sampler gets the modeled piano's controls.
void piano_section(const Ui& ui, Rect rect, AppState& app) {
    if (app.shared.choice<EngineKind>(engine) == EngineKind::Sampler)
        sampler(ui, rect, app.shared, app.samples);
    else
        modeled_piano(ui, rect, app.shared);
}

} // namespace tavrin::gui
