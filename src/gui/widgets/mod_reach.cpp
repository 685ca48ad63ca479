/*
 * Sums what the modulation matrix can do to one knob, so that the reach can be shown in the knob's
 * own scale. The row is looked up in a table for its destination, then the slots aimed there are
 * added up from a single copy of the parameters. A row outside the table, another engine than the
 * synth or no active slot gives nothing.
 */
#include "gui/widgets/mod_reach.h"

#include <cmath>

namespace tavrin::gui {
namespace {

struct Target {
    ParamId row;
    ModDest dest;
    float scale = 1; ///< The turn of the knob for an amount of 1.
};

/// Five octaves, of the nearly ten that a cutoff knob spans.
constexpr float CUTOFF_SCALE = 0.501672F;

// Both detune rows share one destination, so a slot aimed at it shows on both knobs.
constexpr Target TARGETS[] = {
    {param::osc1_level, ModDest::Osc1Level},
    {param::osc2_level, ModDest::Osc2Level},
    {param::osc3_level, ModDest::Osc3Level},
    {param::osc1_pw, ModDest::Osc1Pw, 0.5F},
    {param::osc2_pw, ModDest::Osc2Pw, 0.5F},
    {param::osc1_detune, ModDest::Detune},
    {param::osc2_detune, ModDest::Detune},
    {param::osc1_wtpos, ModDest::Osc1Wt},
    {param::osc2_wtpos, ModDest::Osc2Wt},
    {param::osc3_wtpos, ModDest::Osc3Wt},
    {param::osc1_warp_amt, ModDest::Osc1Warp},
    {param::osc2_warp_amt, ModDest::Osc2Warp},
    {param::osc3_warp_amt, ModDest::Osc3Warp},
    {param::osc1_fm, ModDest::Fm21},
    {param::osc2_fm, ModDest::Fm32},
    {param::sub_level, ModDest::SubLevel},
    {param::noise_level, ModDest::NoiseLevel},
    {param::ring_mod, ModDest::RingLevel},
    {param::cutoff, ModDest::Cutoff, CUTOFF_SCALE},
    {param::reso, ModDest::Reso},
    {param::drive, ModDest::Drive},
    {param::filt_env_amt, ModDest::EnvAmount, 0.5F},
    {param::cutoff2, ModDest::Cutoff2, CUTOFF_SCALE},
    {param::reso2, ModDest::Reso2},
    {param::filt_balance, ModDest::FilterBalance},
};

// These sources swing to both sides of zero, so a slot fed by one reaches up and down whatever the
// sign of its amount.
bool is_bipolar(ModSource source) {
    using enum ModSource;
    return source == Lfo1 || source == Lfo2 || source == Key || source == Random ||
           source == Lfo1Wheel;
}

} // namespace

std::optional<ModReach> mod_reach(const Shared& shared, ParamId row) {
    const auto* const target = std::ranges::find(TARGETS, row, &Target::row);
    if (target == std::end(TARGETS)) return std::nullopt;
    const ParamValues p = shared.snapshot();
    if (p.choice<EngineKind>(param::engine) != EngineKind::Synth) return std::nullopt;

    // Stays empty until a slot matches, which keeps "not modulated" apart from a reach of zero.
    std::optional<ModReach> reach;
    for (const ModSlotRows& slot : MOD_SLOT_ROWS) {
        if (!modulates(p, slot) || p.choice<ModDest>(slot.dst) != target->dest) continue;
        if (!reach) {
            // Held per destination, not per slot, so it is read once and later slots do not add to
            // it.
            const float live = shared.mod_amounts[static_cast<std::size_t>(target->dest)].load();
            reach = ModReach{.live = target->scale * live};
        }
        // On a pulse width (scale 0.5), an LFO at 0.4 and an envelope at -0.2 give 0.2 and -0.1,
        // so up is 0.2 and down is -0.3.
        const float amount = target->scale * p[slot.amt];
        const bool both_ways = is_bipolar(p.choice<ModSource>(slot.src));
        if (both_ways || amount > 0) reach->up += std::abs(amount);
        if (both_ways || amount < 0) reach->down -= std::abs(amount);
    }
    return reach;
}

bool modulates(const ParamValues& p, const ModSlotRows& slot) {
    return p.choice<ModSource>(slot.src) != ModSource::None &&
           p.choice<ModDest>(slot.dst) != ModDest::None && std::abs(p[slot.amt]) > 0.0001F;
}

} // namespace tavrin::gui
