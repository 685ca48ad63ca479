/*
 * Builds WAV and FLAC files in memory from interleaved values, so that tests can feed a decoder
 * data they know exactly. Both makers turn values into integers through the same quantise, so a
 * WAV and a FLAC of equal depth carry the same words. A WAV is nested chunks, each put together as
 * a string before the chunk around it, since a chunk's size comes before its body.
 */
#include "support/audio_files.h"

#include <FLAC/stream_encoder.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace tavrin::test {
namespace {

// Lowest byte first, and higher bytes are cut off: 48000 (0xBB80) in 4 bytes gives 80 BB 00 00. A
// negative word widens with its sign, so its low bytes are still its two's complement form.
std::string little_endian(std::uint64_t value, unsigned bytes) {
    std::string out;
    for (unsigned i = 0; i < bytes; ++i) out += static_cast<char>(value >> 8 * i);
    return out;
}

// At 16 bits full scale is 32768, so 0.5 gives 16384. The range has one step less above zero than
// below: 1 is clamped to 32767, while -1 reaches -32768.
std::int32_t quantise(double value, unsigned bits) {
    const double full_scale = std::ldexp(1, static_cast<int>(bits) - 1);
    return static_cast<std::int32_t>(
        std::clamp(std::round(value * full_scale), -full_scale, full_scale - 1));
}

std::string fmt_chunk(const AudioFileFormat& format) {
    // Bytes for one value of every channel: 16-bit stereo has 4, which at 48000 Hz makes 192000
    // bytes a second.
    const unsigned frame_size = format.channels * format.bits / 8;
    const std::string tag = little_endian(format.is_float ? 3 : 1, 2);
    const std::string common = little_endian(format.channels, 2) + little_endian(format.rate, 4) +
                               little_endian(format.rate * frame_size, 4) +
                               little_endian(frame_size, 2) + little_endian(format.bits, 2);
    if (!format.extensible) return riff_chunk("fmt ", tag + common);

    // The length is given because the literal holds zero bytes, at the first of which a plain C
    // string would end.
    const std::string rest_of_guid("\0\0\0\0\x10\0\x80\0\0\xAA\0\x38\x9B\x71", 14);
    // In the extensible form the outer tag is FFFE, and the real one moves to the first two bytes
    // of the GUID. The 22 counts the bytes that follow it: 2 for the valid bits, 4 for the speaker
    // mask and 16 for the GUID.
    return riff_chunk("fmt ", "\xFE\xFF" + common + little_endian(22, 2) +
                                  little_endian(format.bits, 2) + little_endian(0, 4) + tag +
                                  rest_of_guid);
}

} // namespace

std::string riff_chunk(std::string_view id, std::string_view body) {
    // The size leaves out the padding: a body of 3 bytes is recorded as 3 but takes up 4.
    return std::string(id) + little_endian(body.size(), 4) + std::string(body) +
           std::string(body.size() % 2, '\0');
}

std::string wav_file(const std::vector<double>& values, const AudioFileFormat& format,
                     std::string_view extra_chunks) {
    std::string data;
    for (const double value : values) {
        // A float's bit pattern is written as it is, cut to bits / 8 bytes, so a float format has
        // to set bits to 32.
        const std::int32_t word = format.is_float
                                      ? std::bit_cast<std::int32_t>(static_cast<float>(value))
                                      : quantise(value, format.bits);
        // WAV stores 8-bit samples unsigned, with silence at 128: -128 becomes 0 and 127 becomes
        // 255.
        data += little_endian(format.bits == 8 ? word + 128 : word, format.bits / 8);
    }
    return riff_chunk("RIFF", "WAVE" + fmt_chunk(format) + std::string(extra_chunks) +
                                  riff_chunk("data", data));
}

std::string flac_file(const std::vector<double>& values, const AudioFileFormat& format) {
    std::vector<std::int32_t> words;
    for (const double value : values) words.push_back(quantise(value, format.bits));
    const auto frames = static_cast<std::uint32_t>(values.size() / format.channels);

    // Declared before the encoder, so that it is destroyed after it: the encoder holds a pointer
    // to this string as the context of its write callback.
    std::string out;
    const std::unique_ptr<FLAC__StreamEncoder, decltype(&FLAC__stream_encoder_delete)> encoder(
        FLAC__stream_encoder_new(), FLAC__stream_encoder_delete);
    FLAC__stream_encoder_set_channels(encoder.get(), format.channels);
    FLAC__stream_encoder_set_sample_rate(encoder.get(), format.rate);
    FLAC__stream_encoder_set_bits_per_sample(encoder.get(), format.bits);
    // With no seek callback the encoder cannot go back to complete its header, so the length has
    // to be known before the stream starts.
    FLAC__stream_encoder_set_total_samples_estimate(encoder.get(), frames);
    const auto write = [](const FLAC__StreamEncoder*, const FLAC__byte* bytes, std::size_t size,
                          std::uint32_t, std::uint32_t, void* context) {
        static_cast<std::string*>(context)->append(reinterpret_cast<const char*>(bytes), size);
        return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
    };
    // The encoder counts frames here, not single values. Finishing flushes the last, partly filled
    // block, so the output is complete only after that.
    if (FLAC__stream_encoder_init_stream(encoder.get(), write, nullptr, nullptr, nullptr, &out) !=
            FLAC__STREAM_ENCODER_INIT_STATUS_OK ||
        !FLAC__stream_encoder_process_interleaved(encoder.get(), words.data(), frames) ||
        !FLAC__stream_encoder_finish(encoder.get()))
        throw std::runtime_error("the FLAC encoder refused");
    return out;
}

std::vector<double> sine_wave(std::size_t frames, double period, double amplitude) {
    std::vector<double> values(frames);
    // Starts at zero: a period of 4 and an amplitude of 0.5 give 0, 0.5, 0, -0.5. The result is a
    // single channel.
    for (std::size_t i = 0; i < frames; ++i)
        values[i] = amplitude * std::sin(2 * std::numbers::pi * static_cast<double>(i) / period);
    return values;
}

} // namespace tavrin::test
