/*
 * Pairs enums for the code with lists of names for display, matched by position alone. The
 * compiler does not compare an enum with its names, so a new entry must go at the end of both.
 * Lists without an enum are used by bare position.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// What the choice parameters choose between. Projects and presets store the position in these
// lists, so entries are never reordered or removed.

namespace tavrin {

// The size follows from the number of arguments. The views do not own their text, so only string
// literals or other lasting strings may be passed.
template <class... Texts>
constexpr std::array<std::string_view, sizeof...(Texts)> texts(const Texts&... entries) {
    return {entries...};
}

// clang-format off
enum class Waveform : std::uint8_t { Sine, Tri, Saw, Pulse, Wavetable };
inline constexpr auto WAVEFORM_NAMES = texts("Sine", "Tri", "Saw", "Pulse", "Wavetable");

enum class TableChoice : std::uint8_t { Classic, Harmonic, Vocal, Fm, Sync, Fold, Custom };
inline constexpr auto TABLE_NAMES = texts(
    "Classic", "Harmonic", "Vocal", "FM", "Sync", "Fold", "Custom");

enum class Warp : std::uint8_t { Off, Sync, Bend, Mirror, Squeeze, Quantize };
inline constexpr auto WARP_NAMES = texts("Off", "Sync", "Bend", "Mirror", "Squeeze", "Quantize");

// Position 0 is off and 1 is on.
inline constexpr auto SWITCH_NAMES = texts("Off", "On");

enum class SubWave : std::uint8_t { Square, Sine };
inline constexpr auto SUB_WAVE_NAMES = texts("Square", "Sine");

enum class FilterType : std::uint8_t {
    Lp24, Lp12, Bp12, Hp12, Notch, Ladder, CombPlus, CombMinus, Formant
};
inline constexpr auto FILTER_TYPE_NAMES = texts(
    "LP24", "LP12", "BP12", "HP12", "Notch", "Ladder", "Comb+", "Comb-", "Formant");

enum class FilterRouting : std::uint8_t { Serial, Parallel };
inline constexpr auto ROUTING_NAMES = texts("Serial", "Parallel");

enum class Oversampling : std::uint8_t { Off, Auto, Always };
inline constexpr auto OVERSAMPLING_NAMES = texts("Off", "Auto", "Always");

enum class LfoShape : std::uint8_t { Sine, Tri, Saw, Square, SampleHold, Draw };
inline constexpr auto LFO_SHAPE_NAMES = texts("Sine", "Tri", "Saw", "Square", "S&H", "Draw");

// `None` comes first, so a stored 0 means an unused slot. A new source that swings both ways must
// also be added to `is_bipolar` in the editor, or its reach is drawn on one side only.
enum class ModSource : std::uint8_t {
    None, Lfo1, Lfo2, FiltEnv, AmpEnv, Velocity, ModWheel, Key, Random, Lfo1Wheel, Env3, Macro1,
    Macro2, Macro3, Macro4, Aftertouch
};
inline constexpr auto MOD_SOURCE_NAMES = texts(
    "None", "LFO 1", "LFO 2", "Filt Env", "Amp Env", "Velocity", "Mod Whl", "Key", "Random",
    "LFO1·MW", "Env 3", "Macro 1", "Macro 2", "Macro 3", "Macro 4", "Aftertouch");

// The value serves as an index into the live modulation amounts in `Shared`. A destination shows
// on a knob only if the editor's `TARGETS` names it; the pitches, `Amp` and `Pan` are not there.
enum class ModDest : std::uint8_t {
    None, Pitch, Osc1Pitch, Osc2Pitch, Osc1Pw, Osc2Pw, Osc1Level, Osc2Level, Cutoff, Reso, Amp,
    Pan, NoiseLevel, Detune, Osc1Wt, Osc2Wt, EnvAmount, Drive, SubLevel, RingLevel, Osc3Pitch,
    Osc3Level, Osc3Wt, Osc1Warp, Osc2Warp, Osc3Warp, Fm21, Fm32, Cutoff2, Reso2, FilterBalance
};
inline constexpr auto MOD_DEST_NAMES = texts(
    "None", "Pitch", "Osc1 Pitch", "Osc2 Pitch", "Osc1 PW", "Osc2 PW", "Osc1 Lvl", "Osc2 Lvl",
    "Cutoff", "Reso", "Amp", "Pan", "Noise Lvl", "Detune", "Osc1 WT", "Osc2 WT", "Env Amt",
    "Drive", "Sub Lvl", "Ring Lvl", "Osc3 Pitch", "Osc3 Lvl", "Osc3 WT", "Osc1 Warp",
    "Osc2 Warp", "Osc3 Warp", "FM 2>1", "FM 3>2", "Cutoff 2", "Reso 2", "Filt Bal");

// Ten kinds, as many as there are `fx_slot` parameters.
enum class FxKind : std::uint8_t {
    Drive, Chorus, Phaser, Flanger, Crusher, Delay, Reverb, Eq, Comp, Ott
};
inline constexpr auto FX_NAMES = texts(
    "Drive", "Chorus", "Phaser", "Flanger", "Crusher", "Delay", "Reverb", "EQ", "Comp", "OTT");

// A dot makes a division half as long again and a T makes it two thirds as long: 1/4 is 1 beat,
// 1/4. is 1.5 and 1/4T is 2/3. The lengths below must follow the same order. Their array takes its
// size from this list, so a name added without a length would get a length of 0.
inline constexpr auto DIVISION_NAMES = texts(
    "4/1", "2/1", "1/1", "1/2", "1/2.", "1/2T", "1/4", "1/4.", "1/4T", "1/8", "1/8.", "1/8T",
    "1/16", "1/16.", "1/16T", "1/32");
/// The length of each division in quarter notes.
inline constexpr std::array<float, DIVISION_NAMES.size()> DIVISION_BEATS = {
    16, 8, 4, 2, 3, 4.0F / 3, 1, 1.5F, 2.0F / 3, 0.5F, 0.75F, 1.0F / 3, 0.25F, 0.375F, 1.0F / 6,
    0.125F};

enum class ArpMode : std::uint8_t { Up, Down, UpDown, Random, Order, Chord };
inline constexpr auto ARP_MODE_NAMES = texts("Up", "Down", "Up/Down", "Random", "Order", "Chord");

// Positions differ from those of the divisions: 1/8T is 2 here and 11 there, so an index from one
// list must not be used in the other. The lengths below follow this order.
inline constexpr auto ARP_RATE_NAMES = texts("1/4", "1/8", "1/8T", "1/16", "1/16T", "1/32");
/// The length of an arpeggiator step in quarter notes.
inline constexpr std::array<double, ARP_RATE_NAMES.size()> ARP_RATE_BEATS = {
    1, 0.5, 1.0 / 3, 0.25, 1.0 / 6, 0.125};

// The editor shows modulation on knobs only while `Synth` is chosen.
enum class EngineKind : std::uint8_t { Synth, ModeledPiano, Sampler };
inline constexpr auto ENGINE_NAMES = texts("Synth", "Modeled Piano", "Sampler");

enum class TuningSystem : std::uint8_t {
    Tet12, Just, Pythagorean, Rast, Ussak, Hicaz, Hicazkar, Saba, Huseyni, Nihavend, Kurdi,
    BayatiQuarter, RastQuarter, ScalaFile
};
inline constexpr auto TUNING_NAMES = texts(
    "12-TET", "Just (5-limit)", "Pythagorean", "Rast", "Uşşak", "Hicaz", "Hicazkar", "Saba",
    "Hüseyni", "Nihavend", "Kürdi", "Bayati ¼", "Rast ¼ (Arabic)", "Scala file");

// The position is the number of semitones above C, so G is 7.
inline constexpr auto ROOT_NAMES = texts(
    "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B");

enum class VoiceMode : std::uint8_t { Poly, Mono, Legato };
inline constexpr auto VOICE_MODE_NAMES = texts("Poly", "Mono", "Legato");
// clang-format on

inline constexpr std::size_t MOD_SOURCE_COUNT = MOD_SOURCE_NAMES.size();
// Counts `None` as well, so an array of this size can be indexed directly by the enum: 31 entries,
// the last being `FilterBalance` at 30.
inline constexpr std::size_t MOD_DEST_COUNT = MOD_DEST_NAMES.size();
inline constexpr std::size_t FX_COUNT = FX_NAMES.size();

} // namespace tavrin
