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

/// The strings of a key are spread over this many cents at full Unison.
constexpr float UNISON_CENTS = 2.2F;
/// The lowest key rings for this many seconds at a Sustain of 1, and each higher key for less.
constexpr float LOWEST_KEY_T60 = 16;
constexpr float KEYS_TO_HALVE_T60 = 22;
/// The loss low-pass's coefficient: from the brightest Tone up to the darkest, and at the top key
/// this share less.
constexpr float BRIGHTEST_LOSS = 0.04F;
constexpr float LOSS_RANGE = 0.45F;
constexpr float TOP_KEY_LOSS_CUT = 0.6F;
/// The dispersion all-pass's coefficient at full Stiffness: so much at middle C and above, and
/// more down to the lowest key.
constexpr float LEAST_STRETCH = 0.15F;
constexpr float BASS_STRETCH = 0.55F;
/// The keys are panned around the middle of the keyboard, to the full width at its ends.
constexpr int PAN_CENTRE_KEY = 64;
constexpr float PAN_HALF_SPAN = 44;

// How the velocity and the Hammer knob add up to the hammer's hardness, which stops at 1.2, and
// how hard the strings and the action are hit at full velocity.
constexpr float VELOCITY_HARDNESS = 0.6F;
constexpr float FELT_HARDNESS = 0.7F;
constexpr float MAX_HARDNESS = 1.2F;
constexpr float FULL_FORCE = 0.32F;
constexpr float FULL_NOISE = 0.6F; // of the action's thump, at full Mech Noise

std::size_t string_count_of(Note note) {
    return note < FIRST_WITH_TWO_STRINGS ? 1 : note < FIRST_WITH_THREE_STRINGS ? 2 : 3;
}

/// In cents. The strings of a key are never quite in unison, and their beating keeps it alive.
/// Two go either way; of three, one stays, one goes sharp, and one a little less flat.
std::array<float, PVoice::MAX_STRINGS> unison(std::size_t string_count, float amount) {
    const float d = amount * UNISON_CENTS;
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
    return {count, -(LEAST_STRETCH + BASS_STRETCH * depth) * stiff};
}

void start_strings(PVoice& voice, const PianoParams& params, float sample_rate) {
    const float above_lowest = static_cast<float>(voice.note) - LOWEST_KEY;
    const float height = std::clamp(above_lowest / (HIGHEST_KEY - LOWEST_KEY), 0.0F, 1.0F);
    const float t60 = LOWEST_KEY_T60 * params.decay * std::exp2(-above_lowest / KEYS_TO_HALVE_T60);
    const float loss_coef =
        (1 - TOP_KEY_LOSS_CUT * height) * ((1 - params.bright) * LOSS_RANGE + BRIGHTEST_LOSS);
    for (std::size_t i = 0; i < voice.string_count; ++i)
        voice.strings[i].start(frequency_of(voice, i), t60, loss_coef,
                               dispersion_of(voice.note, params.stiff), sample_rate);
}

Hammer::Blow blow_of(const PVoice& voice, const PianoParams& params, float velocity,
                     float sample_rate) {
    const float curved = std::pow(velocity, piano_velocity_exponent(params.vel_curve));
    return {.hardness = std::min(velocity * VELOCITY_HARDNESS + params.hardness * FELT_HARDNESS,
                                 MAX_HARDNESS),
            .position = params.strike,
            .period = sample_rate / voice.strings[0].freq(),
            .force = curved * FULL_FORCE / std::sqrt(static_cast<float>(voice.string_count)),
            .noise = params.noise * curved * FULL_NOISE};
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
    const float pan =
        std::clamp(static_cast<float>(note - PAN_CENTRE_KEY) / PAN_HALF_SPAN, -1.0F, 1.0F) *
        params.width;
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
