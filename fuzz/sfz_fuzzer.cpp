// The text of an SFZ instrument, beside a few sample files.

#include "fuzzer.h"
#include "listen.h"
#include "support/audio_files.h"

#include <fmt/format.h>

namespace tavrin::fuzz {
namespace {

// The names here are the ones that the seeds refer to, so a renamed file needs its seed changed as
// well. Besides the ordinary a.wav there is one at a rate of 8, one without any samples, one that
// stops after the first four bytes of its header, and one in a subfolder with a space in its name.
void write_samples() {
    sandbox().write("a.wav", test::wav_file(test::sine_wave(400, 50), {.rate = 4000}));
    sandbox().write("slow.wav", test::wav_file(test::sine_wave(200, 7, 1), {.rate = 8}));
    sandbox().write("empty.wav", test::wav_file({}));
    sandbox().write("bad.wav", "RIFF");
    sandbox().write("sub/b c.flac", test::flac_file(test::sine_wave(200, 9), {.channels = 2}));
}

} // namespace

void run(std::string_view input) {
    // The samples are written only when a.wav is absent, and later inputs reuse them. That one
    // file stands for the whole group. Only set.sfz is replaced for each input, and it lies in the
    // same folder because SFZ sample paths are relative to the instrument.
    if (!path_exists(sandbox().path() / "a.wav")) write_samples();
    perform_sample_set(sandbox().write("set.sfz", input));
}

Texts seeds() {
    std::string layers = "<group> sample=a.wav\n";
    // Eight layers that leave gaps: 0 to 9, 16 to 25, and so on up to 112 to 121. A velocity of 12
    // or 125 falls in none of them.
    for (int lovel = 0; lovel < 128; lovel += 16)
        layers += fmt::format("<region> lovel={} hivel={}\n", lovel, lovel + 9);

    // The loop seed asks for a crossfade of 0.1 seconds, which is 400 frames at the 4000 Hz of
    // a.wav, around a loop of about 20 frames. The seed with default_path mixes a backslash, a
    // comment, CRLF and a sample name with a space.
    return {layers,
            "<region> sample=a.wav pitch_keycenter=60 tune=10 transpose=1 volume=6 offset=5 "
            "amp_veltrack=50 pitch_keytrack=90 cutoff=900 fil_type=lpf_2p ampeg_attack=0.002",
            "<region> sample=a.wav loop_mode=loop_continuous loop_start=40 loop_end=60 "
            "loop_crossfade=0.1 pitch_keycenter=c4 offset=10",
            "<global> sample=a.wav <region> loop_mode=one_shot\n"
            "<region> trigger=release rt_decay=3 volume=-6 amp_veltrack=80",
            "<control> default_path=sub\\ // comment\r\n<master> sample=b c.wav seq_length=2\r\n"
            "<region> seq_position=1 lorand=0 hirand=0.9 <region> seq_position=2 key=127",
            "<region> sample=slow.wav lokey=c#1 hikey=99 <region> sample=empty.wav",
            "<region> sample=bad.wav"};
}

Texts dictionary() {
    // The spaces around an opcode keep an inserted word apart from the text on either side. The
    // two escapes are a byte order mark and a no-break space, which looks like a blank but is not
    // ASCII white space.
    Texts words{"<control>",
                "<global>",
                "<master>",
                "<group>",
                "<region>",
                " sample=a.wav ",
                " trigger=release ",
                " loop_mode=loop_sustain ",
                " loop_mode=one_shot ",
                "\uFEFF",
                "\u00A0",
                "//",
                "e38",
                "e-38",
                "e9",
                "-",
                "nan",
                "inf"};
    // Each opcode is paired with each value, which makes 22 times 6, or 132 words. The values
    // include the largest 32-bit signed integer and numbers just inside the range of a float.
    for (const char* opcode : {"key",
                               "lokey",
                               "hikey",
                               "pitch_keycenter",
                               "lovel",
                               "hivel",
                               "tune",
                               "transpose",
                               "volume",
                               "amp_veltrack",
                               "pitch_keytrack",
                               "rt_decay",
                               "offset",
                               "lorand",
                               "hirand",
                               "seq_length",
                               "seq_position",
                               "ampeg_attack",
                               "loop_start",
                               "loop_end",
                               "loop_crossfade",
                               "cutoff"})
        for (const char* value : {"0", "700", "-700", "2147483647", "3e38", "-3e38"})
            words.push_back(fmt::format(" {}={} ", opcode, value));
    return words;
}

} // namespace tavrin::fuzz
