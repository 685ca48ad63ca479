/*
 * Resolves the parameters once into the oscillator, envelope, LFO and modulation settings that all
 * voices share. Wavetables are held by pointer, so they must outlive the patch.
 */
#include "dsp/synth/patch.h"

#include "dsp/wavetable/factory_tables.h"

namespace tavrin {

Patch::Patch(const ParamValues& p, const CustomTables& custom_tables, float tempo,
             float sample_rate)
    : matrix(p) {
    // Oscillator 1 is the one that the others restart with, so it has no sync of its own.
    const std::array synced{false, p.is_on(param::osc2_sync), p.is_on(param::osc3_sync)};
    for (std::size_t k = 0; k < OSC_COUNT; ++k) {
        const OscRows& rows = OSC_ROWS[k];
        oscs[k] = {.wave = p.choice<Waveform>(rows.wave),
                   .table = &chosen_table(p.choice<TableChoice>(rows.table), custom_tables[k]),
                   .warp = p.choice<Warp>(rows.warp),
                   .synced = synced[k],
                   .unison = Unison::layout(p.index(rows.uni), p[rows.spread])};
    }
    for (std::size_t k = 0; k < ENV_COUNT; ++k)
        envs[k] = EnvCoefs::from_params(p, ENV_ROWS[k], sample_rate);
    for (std::size_t k = 0; k < LFO_COUNT; ++k) lfos[k] = Lfo::from_params(p, LFO_ROWS[k], tempo);
}

} // namespace tavrin
