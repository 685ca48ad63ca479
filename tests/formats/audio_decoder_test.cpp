/*
 * Encodes sample values as WAV and FLAC bytes, opens them with the decoders under test and
 * compares what comes back. Good files are judged by their samples through decode, bad ones by the
 * message from error_of, which takes failures of opening and of reading alike. Most damaged cases
 * patch a few bytes of a good file, so their offsets depend on the header layout that the file
 * writers produce.
 */
#include "formats/audio_decoder.h"

#include "support/audio_files.h"
#include "support/sandbox.h"

#include <gmock/gmock.h>

#include <cmath>

namespace tavrin {
namespace {

using namespace test;
using namespace std::literals;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

/// Every value, with full scale at 1.
Result<std::vector<double>> decode(const Result<std::unique_ptr<AudioDecoder>>& decoder) {
    if (!decoder) return Failure(decoder.error());
    std::vector<double> values;
    while (!(*decoder)->at_end()) {
        const Result<DecodedBlock> block = (*decoder)->read_block();
        // A block that fails discards the samples before it, so a damaged ending cannot pass for a
        // short sound.
        if (!block) return Failure(block.error());
        // Integer blocks come scaled to 32 bits whatever the file's own depth, so one factor
        // serves them: -2^31 becomes -1.
        if (const auto* floats = std::get_if<std::span<const float>>(&*block))
            values.insert(values.end(), floats->begin(), floats->end());
        else
            for (const std::int32_t value : std::get<0>(*block)) values.push_back(value * 0x1p-31);
    }
    return values;
}

std::string error_of(const Result<std::unique_ptr<AudioDecoder>>& decoder) {
    const auto values = decode(decoder);
    return values ? "no error" : values.error();
}

// The length stays the same while the patch ends inside the file. A zero byte needs the sv suffix,
// as a plain literal would end at it and patch nothing.
std::string patched(std::string bytes, std::size_t offset, std::string_view with) {
    return bytes.replace(offset, with.size(), with);
}

TEST(AudioDecoder, ReadsEveryEncodingFromDiskAcrossManyBlocks) {
    const Sandbox sandbox;
    // The peak is 0.99 because integer formats cannot hold 1: 8 bits end at 127/128, about 0.992.
    // The count divides evenly by 1, 2, 3 and 6 channels.
    std::vector<double> values = sine_wave(72000, 10.3, 0.99);
    values[1] = -1;
    // RIFF pads a chunk of odd size with one byte, so a reader that skips 40001 bytes instead of
    // 40002 loses its place.
    const std::string long_odd_chunk = riff_chunk("LIST", std::string(40001, 'x'));

    const auto check = [&](auto open, const std::string& bytes, const AudioFileFormat& format) {
        SCOPED_TRACE(bytes.substr(0, 4) + " of " + std::to_string(format.bits) + " bits");
        const auto decoder = ByteSource::open(sandbox.write("sound", bytes)).and_then(open);
        ASSERT_TRUE(decoder) << decoder.error();
        EXPECT_EQ((*decoder)->format().channels, format.channels);
        EXPECT_EQ((*decoder)->format().rate, format.rate);
        EXPECT_EQ((*decoder)->format().expected_frames, values.size() / format.channels);
        // Rounding to steps of 2^(1 - bits) errs by at most half a step: 2^-16 at 16 bits. Floats
        // just below 1 lie 2^-24 apart, hence 2^-25.
        const double half_step = std::exp2(format.is_float ? -25.0 : -1.0 * format.bits);
        EXPECT_THAT(decode(decoder).value(), Pointwise(DoubleNear(half_step), values));
    };
    for (const AudioFileFormat& format : std::initializer_list<AudioFileFormat>{
             {1, 8000, 8}, {2, 44100, 16}, {3, 96000, 24}, {2, 48000, 32}}) {
        check(open_wav, wav_file(values, format, long_odd_chunk), format);
        check(open_flac, flac_file(values, format), format);
    }
    for (const AudioFileFormat& format :
         std::initializer_list<AudioFileFormat>{{.bits = 32, .is_float = true},
                                                {.bits = 32, .is_float = true, .extensible = true},
                                                {.channels = 6, .bits = 24, .extensible = true}})
        check(open_wav, wav_file(values, format), format);
}

TEST(Wav, ValuesThatAreNotFiniteAreZero) {
    // 1.5 is past full scale but finite, so it must come through unclipped.
    const std::string bytes = wav_file({std::nan(""), 1.5, -HUGE_VAL}, {1, 48000, 32, true});
    EXPECT_THAT(decode(open_wav(ByteSource(bytes))).value(), ElementsAre(0, 1.5, 0));
}

TEST(Wav, SaysWhatIsWrong) {
    // Two frames of two 16-bit samples make 8 bytes of data behind a 44-byte header. Of the data
    // lengths patched in at offset 40, 7 splits a sample, while 6 is three whole samples but one
    // and a half frames, so each meets its own error.
    const std::string good = wav_file({0, 0, 0, 0}, {.channels = 2});
    const std::pair<std::string, std::string_view> cases[] = {
        {"", "Failed to read enough bytes."},
        {"OggS", "no RIFF tag found"},
        {patched(good, 8, "AVI "), "no WAVE tag found"},
        {patched(good, 12, "junk"), "missing fmt chunk"},
        {patched(good, 16, "\x0E"), "invalid fmt chunk size"},
        {patched(good, 20, "\xFE\xFF"), "invalid fmt chunk size"},
        {patched(good, 20, "\x02"), "the sample format is not supported"},
        {patched(good, 20, "\x03"), "the sample format is not supported"}, // floats of 16 bits
        {patched(good, 22, "\0"sv), "file contains zero channels"},
        {wav_file({0}, {.rate = 0}), "sample rate is 0"},
        {patched(good, 28, "\x01"), "inconsistent fmt chunk"},
        {patched(good, 34, "\0"sv), "bits per sample is 0"},
        {patched(good, 34, "\x0C"), "bits per sample is not a multiple of 8"},
        {patched(good, 34, "\x18"), "sample bits exceeds size of sample"},
        {patched(good, 40, "\x07"), "data chunk length is not a multiple of sample size"},
        {patched(good, 40, "\x06"), "invalid data chunk length"},
        {good.substr(0, 30), "Failed to read enough bytes."},
        {good.substr(0, good.size() - 1), "Failed to read enough bytes."},
    };
    for (const auto& [bytes, error] : cases)
        EXPECT_EQ(error_of(open_wav(ByteSource(bytes))), error);
}

TEST(Flac, RefusesDamageButNotTags) {
    // The sample rate starts at byte 18 and the low 32 bits of the total count at byte 22, where
    // zero means unknown. The last two bytes are the final frame's checksum.
    const std::string good = flac_file(sine_wave(10000, 77.7));
    const std::pair<std::string, std::string_view> cases[] = {
        {"", "invalid stream header"},
        {wav_file({0, 0}), "invalid stream header"},
        {patched(good, 18, "\0\0\0"sv), "sample rate is 0"},
        {patched(good, good.size() - 2, "??"), "frame CRC mismatch"},
        {good.substr(0, good.size() / 2), "unexpected end of stream"},
        {"ID3\3\0\0\0\0\0\2xx"s + good + "TAG" + std::string(125, ' '), "no error"},
        {patched(good, 22, "\0\0\0\0"sv), "no error"}, // of unknown length
    };
    for (const auto& [bytes, error] : cases)
        EXPECT_EQ(error_of(open_flac(ByteSource(bytes))), error);
}

TEST(AudioDecoder, BelievesALengthOnlyAsFarAsTheFileBearsItOut) {
    // The claimed 4294967294 bytes are an even number, so they pass as whole 16-bit samples, and
    // it is the file's end that limits the count to 3.
    const std::string wav = patched(wav_file({0, 0, 0}), 40, "\xFE\xFF\xFF\xFF");
    EXPECT_EQ(open_wav(ByteSource(wav)).value()->format().expected_frames, 3);
    const std::string flac = patched(flac_file({0, 0, 0}), 22, "\xFF\xFF\xFF\xFF");
    EXPECT_LT(open_flac(ByteSource(flac)).value()->format().expected_frames, 1000);
}

} // namespace
} // namespace tavrin
