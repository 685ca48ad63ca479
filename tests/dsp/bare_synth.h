#pragma once

#include "support/engine_rig.h"

namespace tavrin::test {

inline constexpr double RATE = EngineRig::RATE;

/// What a full-scale oscillator at level 1 comes to in each channel at a volume of 0 dB: the
/// centre of the unison pan, the voice's gain, and the centre of the voice's pan.
inline constexpr double UNIT = 0.70710678 * 0.35 * (0.70710678 * 1.414);

/// One sine with nothing to colour it and an organ's envelope, changed by `settings`.
class BareSynth : public EngineRig {
public:
    explicit BareSynth(const std::vector<Setting>& settings = {}) : EngineRig(on_top(settings)) {
        render(0.2); // the output fades in
    }

    /// The left channel of the next stretch, once envelopes and filters have settled.
    std::vector<float> listen(double seconds = 0.5) {
        render(0.1);
        return render(seconds).left;
    }

    /// Whether a note's sine is in the sound.
    bool sounds(double note) {
        return amplitude_at(listen(0.2), note_frequency(note), RATE) > UNIT / 10;
    }

private:
    static std::vector<Setting> on_top(const std::vector<Setting>& settings) {
        using namespace param;
        // A comb without feedback is a wire.
        std::vector<Setting> all{{osc1_wave, Waveform::Sine},
                                 {osc1_level, 1},
                                 {osc2_fine, 0},
                                 {osc3_fine, 0},
                                 {osc3_oct, 0},
                                 {filt_type, FilterType::CombPlus},
                                 {reso, 0},
                                 {drive, 0},
                                 {oversample, Oversampling::Off},
                                 {filt_env_amt, 0},
                                 {key_track, 0},
                                 {filt2_key_track, 0},
                                 {a_attack, 0.001},
                                 {a_sustain, 1},
                                 {a_release, 0.001},
                                 {reverb_on, false},
                                 {volume, 0}};
        all.insert(all.end(), settings.begin(), settings.end());
        return all;
    }
};

} // namespace tavrin::test
