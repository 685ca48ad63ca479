/*
 * Turns a WAV or FLAC file into 16-bit stereo frames in memory. `open_audio` pairs a path with a
 * decoder, and `decode_audio` pulls blocks from it until the decoder ends, the limit is reached,
 * the load is cancelled or a block fails. `append` converts each block and adds it to the sample.
 * `fade_out` and `crossfade_loop` edit the decoded frames in place, so they come after decoding.
 */
#include "dsp/banks/sample.h"

#include "util/numeric.h"

#include <sys/mman.h>

#include <algorithm>

namespace tavrin {
namespace {

constexpr float FADE_SECONDS = 0.4F;

// Keeps the upper half of the 32 bits: 65536 becomes 1, and 65535 becomes 0.
std::int16_t to_16_bits(std::int32_t value) {
    return static_cast<std::int16_t>(value >> 16);
}

std::int16_t to_16_bits(float value) {
    return saturate<std::int16_t>(value * 32767);
}

/// Most of a load's time goes to the first touch of each page of memory. Asking for many pages at
/// once is cheaper. A kernel that is too old for this refuses, and no harm is done.
void grow(std::vector<std::int16_t>& data, std::size_t size) {
    constexpr std::size_t page_size = 4096;
    void* first_page = data.data() + data.size();
    std::size_t room = (std::min(size, data.capacity()) - data.size()) * sizeof(std::int16_t);
    // `madvise` accepts only a page-aligned address. `std::align` moves `first_page` up to the
    // next boundary and shrinks `room` to match, or returns null if no spare capacity is left
    // there.
    if (std::align(page_size, 1, first_page, room))
        ::madvise(first_page, room, MADV_POPULATE_WRITE);
    // Writes zeros to the new elements and so touches their pages, which is why it has to come
    // after the request.
    data.resize(size);
}

template <class T>
void append(Sample& sample, std::span<const T> values, std::size_t channels, std::size_t limit) {
    const std::size_t first = sample.frames();
    // Counts whole frames. The subtraction would wrap if the sample were already longer than the
    // limit; the loop in `decode_audio` rules that out.
    const std::size_t count = std::min(values.size() / channels, limit - first);
    grow(sample.data, (first + count) * Sample::CHANNELS);

    const std::span target = std::span(sample.data).subspan(first * Sample::CHANNELS);
    // Mono goes to both sides. With six channels, frame 2 takes values 12 and 13.
    const std::size_t right = channels > 1 ? 1 : 0;
    for (std::size_t i = 0; i < count; ++i) {
        target[i * Sample::CHANNELS] = to_16_bits(values[i * channels]);
        target[i * Sample::CHANNELS + 1] = to_16_bits(values[i * channels + right]);
    }
}

float ratio(std::size_t part, std::size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

std::string naming(const Path& path, const std::string& error) {
    return path.native() + ": " + error;
}

} // namespace

void Sample::fade_out() {
    const std::size_t length = std::min(frames(), saturate<std::size_t>(FADE_SECONDS * rate));
    for (std::size_t from_end = 0; from_end < length; ++from_end) {
        // Runs backwards from the last frame, whose gain is 0. With a length of 4, the frames
        // before it get 0.25, 0.5 and 0.75.
        const float gain = ratio(from_end, length);
        for (std::size_t channel = 0; channel < CHANNELS; ++channel) {
            std::int16_t& value = data[(frames() - 1 - from_end) * CHANNELS + channel];
            value = saturate<std::int16_t>(static_cast<float>(value) * gain);
        }
    }
}

void Sample::crossfade_loop(std::size_t start, std::size_t end, float seconds) {
    if (end > frames()) return;
    // More frames than precede the start would make `start - length` wrap around.
    const std::size_t length =
        std::min({saturate<std::size_t>(seconds * rate), start, end - start});
    for (std::size_t i = 0; i < length; ++i) {
        // Reaches 1 at the last frame, which thus equals the one just before `start`, where
        // playback resumes. For a loop from 100 to 200 and a length of 10, frames 190 to 199 blend
        // into 90 to 99.
        const float blend = ratio(i + 1, length);
        for (std::size_t channel = 0; channel < CHANNELS; ++channel) {
            std::int16_t& value = data[(end - length + i) * CHANNELS + channel];
            const float lead_in = data[(start - length + i) * CHANNELS + channel];
            value =
                saturate<std::int16_t>((1 - blend) * static_cast<float>(value) + blend * lead_in);
        }
    }
}

Result<AudioFile> open_audio(const Path& path) {
    return ByteSource::open(path)
        .and_then(has_extension(path, "flac") ? open_flac : open_wav)
        .map([&](std::unique_ptr<AudioDecoder> decoder) {
            return AudioFile{path, std::move(decoder)};
        })
        .map_error([&](const std::string& error) { return naming(path, error); });
}

Result<Sample> decode_audio(AudioFile& file, std::size_t limit, const LoadProgress& progress) {
    AudioDecoder& decoder = *file.decoder;
    const AudioFormat format = decoder.format();
    limit = std::clamp<std::size_t>(limit, 1, Sample::MAX_FRAMES);

    Sample sample{.rate = static_cast<float>(format.rate)};
    // The expected count is only a claim, so the limit bounds it. If more frames arrive, the
    // vector grows.
    sample.data.reserve(std::min(format.expected_frames, limit) * Sample::CHANNELS);
    while (sample.frames() < limit && !decoder.at_end()) {
        if (progress.cancelled.load()) return cancellation();
        const Result<DecodedBlock> block = decoder.read_block();
        if (!block) return Failure(naming(file.path, block.error()));
        std::visit([&](auto values) { append(sample, values, format.channels, limit); }, *block);
    }
    sample.data.shrink_to_fit();
    return sample;
}

Result<Sample> read_audio(const Path& path, std::size_t limit, const LoadProgress& progress) {
    return open_audio(path).and_then(
        [&](AudioFile file) { return decode_audio(file, limit, progress); });
}

} // namespace tavrin
