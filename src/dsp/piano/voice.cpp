#include "dsp/piano/voice.h"

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {

constexpr float LOWEST_KEY = 21;
constexpr float MIDDLE_C = 60;
constexpr float HIGHEST_KEY = 108;
constexpr Note FIRST_WITH_TWO_STRINGS = 32;
constexpr Note FIRST_WITH_THREE_STRINGS = 45;
constexpr Note FIRST_MIDDLE_KEY = 48; // of the dispersion's ranges
constexpr Note FIRST_TREBLE_KEY = 72;

std::size_t string_count_of(Note note) {
    return note < FIRST_WITH_TWO_STRINGS ? 1 : note < FIRST_WITH_THREE_STRINGS ? 2 : 3;
}

/// In cents. The strings of a key are never quite in unison, and their beating keeps it alive.
std::array<float, PVoice::MAX_STRINGS> unison(std::size_t string_count, float amount) {
    const float d = amount * 2.2F;
    if (string_count == 1) return {};
    if (string_count == 2) return {-0.5F * d, 0.5F * d, 0};
    return {0, d, -0.8F * d};
}

float frequency_of(const PVoice& voice, std::size_t string) {
    const float pitch =
        voice.detune[string] / 100 + static_cast<float>(voice.note) + voice.bend + voice.tune;
    return 440 * std::exp2((pitch - 69) / 12);
}

/// Only the bass has enough partials for their stretch to be heard.
Dispersion dispersion_of(Note note, float stiff) {
    // The stretch grows from middle C down to the lowest key.
    const float below_middle_c = MIDDLE_C - static_cast<float>(note);
    const float depth = std::clamp(below_middle_c / (MIDDLE_C - LOWEST_KEY), 0.0F, 1.0F);
    const std::size_t count = note < FIRST_MIDDLE_KEY   ? Dispersion::BASS_COUNT
                              : note < FIRST_TREBLE_KEY ? Dispersion::MIDDLE_COUNT
                                                        : Dispersion::TREBLE_COUNT;
    return {count, -(0.15F + 0.55F * depth) * stiff};
}

void start_strings(PVoice& voice, const PianoParams& params, float sample_rate) {
    const float above_lowest = static_cast<float>(voice.note) - LOWEST_KEY;
    const float height = std::clamp(above_lowest / (HIGHEST_KEY - LOWEST_KEY), 0.0F, 1.0F);
    const float t60 = 16 * params.decay * std::exp2(-above_lowest / 22); // halves every 22 keys
    const float loss_coef = (1 - 0.6F * height) * ((1 - params.bright) * 0.45F + 0.04F);
    for (std::size_t i = 0; i < voice.string_count; ++i)
        voice.strings[i].start(frequency_of(voice, i), t60, loss_coef,
                               dispersion_of(voice.note, params.stiff), sample_rate);
}

Hammer::Blow blow_of(const PVoice& voice, const PianoParams& params, float velocity,
                     float sample_rate) {
    const float curved = std::pow(velocity, piano_velocity_exponent(params.vel_curve));
    return {.hardness = std::min(velocity * 0.6F + params.hardness * 0.7F, 1.2F),
            .position = params.strike,
            .period = sample_rate / voice.strings[0].freq(),
            .force = curved * 0.32F / std::sqrt(static_cast<float>(voice.string_count)),
            .noise = params.noise * curved * 0.6F};
}

} // namespace

void PVoice::start(Note key, const PianoParams& params, float velocity, float offset,
                   float sample_rate) {
    const bool retrigger = active && note == key;
    active = held = true;
    sustained = false;
    note = key;
    silent_frames = 0;
    level = 1;
    bend = params.bend;
    tune = offset;
    string_count = string_count_of(note);
    detune = unison(string_count, params.detune);

    // As the player hears it: the bass on the left.
    const float pan = std::clamp(static_cast<float>(note - 64) / 44, -1.0F, 1.0F) * params.width;
    pan_l = std::sqrt((1 - pan) / 2);
    pan_r = std::sqrt((1 + pan) / 2);

    if (!retrigger)
        for (PString& string : sounding_strings()) string.silence();
    start_strings(*this, params, sample_rate);
    hammer.strike(blow_of(*this, params, velocity, sample_rate), sample_rate);
}

void PVoice::retune(const PianoParams& params, float sample_rate) {
    bend = params.bend;
    for (std::size_t i = 0; i < string_count; ++i)
        strings[i].tune(frequency_of(*this, i), dispersion_of(note, params.stiff), sample_rate);
}

void PVoice::damp(const PianoParams& params) {
    if (note >= FIRST_UNDAMPED_PIANO_NOTE) return;
    for (PString& string : sounding_strings()) string.damp(params.release);
}

} // namespace tavrin
