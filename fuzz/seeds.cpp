/*
 * Builds the seed inputs and dictionary words that several fuzzers draw on. The WAV seeds are one
 * short sine written in different formats. The parameter texts come from a walk over PARAMS, and
 * each pair in them is written by the same helper, so a new row appears in them without a change
 * here. They are fragments of JSON, not documents: the caller adds the outer braces.
 */
#include "seeds.h"

#include "presets/factory/factory_presets.h"
#include "support/audio_files.h"

#include <fmt/format.h>

namespace tavrin::fuzz {
namespace {

using namespace std::string_literals;

std::string member(const ParamInfo& info, float value) {
    return fmt::format(R"("{}":{})", info.id, value);
}

/// Leaves out the defaults, so that a mutation is likely to hit something that matters.
std::string params_member(const ParamValues& values) {
    // When each value is the default, the list stays empty and the result is "params":{}.
    Texts members;
    for (const ParamInfo& info : PARAMS)
        if (values[info.row] != info.default_value)
            members.push_back(member(info, values[info.row]));
    // Doubled braces are literal ones to fmt, so the three in a row are one literal brace and one
    // end of the placeholder.
    return fmt::format(R"("params":{{{}}})", fmt::join(members, ","));
}

// The pointer to member picks the column, min or max, that fills the whole set.
ParamValues all_at(float ParamInfo::*end, std::size_t engine) {
    ParamValues values{};
    for (const ParamInfo& info : PARAMS) values[info.row] = info.*end;
    // This must follow the loop, which has just put the engine row at its own end too.
    values[param::engine] = static_cast<float>(engine);
    return values;
}

} // namespace

Texts wav_seeds() {
    const std::vector<double> wave = test::sine_wave(96, 32);
    return {test::wav_file(wave),
            test::wav_file(wave, {.rate = 100, .bits = 8}),
            test::wav_file(wave, {.channels = 2, .bits = 24}, test::riff_chunk("LIST", "odd")),
            test::wav_file(wave, {.channels = 3, .bits = 32, .extensible = true}),
            test::wav_file(wave, {.channels = 2, .bits = 32, .is_float = true}),
            test::wav_file(wave, {.bits = 32, .is_float = true, .extensible = true},
                           test::riff_chunk("clm ", "<!>32 00000000 seed"))};
}

Texts wav_words() {
    // The words with zero bytes need the s suffix: as a plain literal, one that starts with \0
    // would become an empty string.
    const Texts words{"RIFF", "WAVE", "fmt ", "data", "clm ", "<!>", "\xFE\xFF",
                      // As floats: the largest, the lowest, infinity, NaN and a denormal
                      "\xFF\xFF\x7F\x7F", "\xFF\xFF\x7F\xFF", "\0\0\x80\x7F"s, "\0\0\xC0\x7F"s,
                      "\1\0\0\0"s};
    return words;
}

Texts params_members() {
    Texts members;
    for (const Preset& preset : factory_presets()) members.push_back(params_member(preset.values));
    for (std::size_t engine = 0; engine < ENGINE_NAMES.size(); ++engine)
        for (const auto end : {&ParamInfo::min, &ParamInfo::max})
            members.push_back(params_member(all_at(end, engine)));
    return members;
}

Texts params_words() {
    // The double backslashes keep the last two as six-character JSON escapes, for the parser under
    // test to decode.
    Texts words{"null", "true", "[]", "{}", "e38", "e308", "e-45", "-", "\\u0000", "\\ud800"};
    for (const ParamInfo& info : PARAMS) {
        words.push_back(member(info, info.min) + ',');
        words.push_back(member(info, info.max) + ',');
        // The first and last choices are left to min and max above: with four choices this adds 1
        // and 2. Adding to the index, rather than taking 1 from the size, keeps an empty list from
        // wrapping round.
        for (std::size_t choice = 1; choice + 1 < info.choices.size(); ++choice)
            words.push_back(member(info, static_cast<float>(choice)) + ',');
    }
    return words;
}

} // namespace tavrin::fuzz
