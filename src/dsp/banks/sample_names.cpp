/*
 * Turns note names and sample file names into note numbers. `parse_name` and `parse_release_name`
 * first strip the extension with `audio_stem`, whose empty result for other files makes both of
 * them return nothing. Note names then pass through `parse_note` to `note_number`, the one place
 * where name and octave are combined and checked.
 */
#include "dsp/banks/sample_names.h"

#include "util/text.h"

#include <algorithm>

namespace tavrin {
namespace {

constexpr struct {
    std::string_view name;
    int pitch_class;
} NOTE_NAMES[] = {
    {"C", 0},  {"C#", 1}, {"Db", 1},  {"D", 2},   {"D#", 3}, {"Eb", 3},
    {"E", 4},  {"F", 5},  {"F#", 6},  {"Gb", 6},  {"G", 7},  {"G#", 8},
    {"Ab", 8}, {"A", 9},  {"A#", 10}, {"Bb", 10}, {"B", 11},
};

constexpr std::size_t NOTE_BELOW_FIRST_KEY = 20;

/// Empty unless the name ends in ".wav" or ".flac".
std::string_view audio_stem(std::string_view file_name) {
    if (!file_name.ends_with(".wav") && !file_name.ends_with(".flac")) return {};
    return file_name.substr(0, file_name.rfind('.'));
}

} // namespace

std::optional<Note> note_number(std::string_view name, std::int32_t octave) {
    for (const auto& known : NOTE_NAMES) {
        // C4 gives 12 * (4 + 1) + 0 = 60. The sum is done in 64 bits because the octave comes from
        // a file and may be as large as 32 bits allow.
        const std::int64_t note = 12 * (std::int64_t{octave} + 1) + known.pitch_class;
        if (equal_ignoring_ascii_case(name, known.name) && note >= 0 &&
            note < std::int64_t{NOTE_COUNT})
            return static_cast<Note>(note);
    }
    return std::nullopt;
}

std::optional<Note> parse_note(std::string_view text) {
    // Splits "C#4" into "C#" and "4", and "a-1" into "a" and "-1". Without a digit or a minus,
    // `find_first_of` returns `npos`, and `substr` would throw on that, hence the `min`.
    const std::size_t split = std::min(text.find_first_of("-0123456789"), text.size());
    const auto octave = parse_number<std::int32_t>(text.substr(split));
    return octave ? note_number(text.substr(0, split), *octave) : std::nullopt;
}

std::optional<PianoSampleName> parse_name(std::string_view file_name) {
    const std::string_view stem = audio_stem(file_name);
    // "F#3v12.flac" splits into "F#3", note 54, and layer 12. Only a lower-case "v" separates
    // them.
    const std::size_t split = stem.find('v');
    if (split == stem.npos) return std::nullopt;
    const auto note = parse_note(stem.substr(0, split));
    const auto layer = parse_number<std::uint32_t>(stem.substr(split + 1));
    if (!note || !layer) return std::nullopt;
    return PianoSampleName{*note, *layer};
}

std::optional<Note> parse_release_name(std::string_view file_name) {
    constexpr std::string_view prefix = "rel";
    const std::string_view stem = audio_stem(file_name);
    if (!stem.starts_with(prefix)) return std::nullopt;
    const auto key = parse_number<std::uint32_t>(stem.substr(prefix.size()));
    if (!key) return std::nullopt;
    // "rel1" gives 21 and "rel88" gives 108. Larger numbers end at the highest note instead of
    // wrapping in the cast.
    return static_cast<Note>(std::min(*key + NOTE_BELOW_FIRST_KEY, NOTE_COUNT - 1));
}

} // namespace tavrin
