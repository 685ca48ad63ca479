// A WAV file as the wavetable of two oscillators, one of which modulates the other.

#include "dsp/wavetable/import.h"
#include "listen.h"
#include "seeds.h"

namespace tavrin {

void fuzz::run(std::string_view input) {
    // A file that is refused leaves the rig as the last accepted one set it.
    const auto table = load_wav(sandbox().write("table.wav", input));
    if (!table) return;

    // Built once, at the first input that loads, and kept for the later ones. Each of them
    // therefore replaces the tables of an engine that has already played.
    static test::EngineRig rig({{param::osc1_wave, Waveform::Wavetable},
                                {param::osc1_table, TableChoice::Custom},
                                {param::osc1_wtpos, 0.4},
                                {param::osc1_fm, 1},
                                {param::osc2_wave, Waveform::Wavetable},
                                {param::osc2_table, TableChoice::Custom},
                                {param::osc2_wtpos, 1},
                                {param::osc2_level, 1},
                                {param::drive, 0}},
                               LOW_RATE);
    rig.shared.set_custom_wavetable(0, *table);
    // The second oscillator gets a table object of its own: *table is the shared pointer, **table
    // the wavetable that is copied.
    rig.shared.set_custom_wavetable(1, std::make_shared<const Wavetable>(**table));
    perform(rig);
}

fuzz::Texts fuzz::seeds() {
    return wav_seeds();
}

fuzz::Texts fuzz::dictionary() {
    return wav_words();
}

} // namespace tavrin
