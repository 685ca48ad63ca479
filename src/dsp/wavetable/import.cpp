/*
 * Turns WAV files into wavetables: decodes the bytes, mixes the channels, cuts the result into
 * periods and resamples each to FRAME_SIZE samples. The period is the one noted in the file, if it
 * is plausible and fits the recording, or else a guess from the length. Cutting needs no file,
 * while load_wav adds the reading, the band-limiting and the name.
 */
#include "dsp/wavetable/import.h"

#include "formats/audio_decoder.h"
#include "util/data_dir.h"
#include "util/text.h"

#include <cerrno>

namespace tavrin {
namespace {

constexpr std::size_t FEWEST_SAMPLES = 16;
constexpr std::size_t MOST_FRAMES = 256;
constexpr std::size_t SHORTEST_PERIOD = 32;
constexpr std::size_t LONGEST_PERIOD = 8192;
constexpr std::size_t USUAL_PERIODS[] = {2048, 1024, 512, 256};

float to_float(std::int32_t value) {
    // Integers fill 32 bits whatever their stored width, so one factor brings them all to the
    // range -1 to 1.
    return static_cast<float>(value) * 0x1p-31F;
}

float to_float(float value) {
    return value;
}

/// A truncated file gives what it has.
std::vector<float> mix_to_mono(AudioDecoder& decoder) {
    const std::size_t channels = decoder.format().channels;
    std::vector<float> mono;
    mono.reserve(decoder.format().expected_frames);
    const auto mix = [&](auto values) {
        // The last frame may lack some channels. The sum is still divided by the full count, so
        // the missing ones count as silence.
        for (std::size_t first = 0; first < values.size(); first += channels) {
            float sum = 0;
            for (const auto value :
                 values.subspan(first, std::min(channels, values.size() - first)))
                sum += to_float(value);
            mono.push_back(sum / static_cast<float>(channels));
        }
    };
    while (!decoder.at_end()) {
        const Result<DecodedBlock> block = decoder.read_block();
        // A decoder must not be read again after a failure, so the loop ends with what is mixed so
        // far.
        if (!block) break;
        std::visit(mix, *block);
    }
    return mono;
}

/// Wavetable editors note the period in a "clm " chunk, whose text begins like "<!>2048 ".
std::optional<std::size_t> declared_period(std::string_view bytes) {
    constexpr std::size_t header_size = 8, text_size = 16;
    constexpr std::string_view marker = "<!>";

    // The search covers the raw bytes and does not walk the chunks, so a match may lie in the
    // samples. Without the marker it gives no period.
    const std::size_t chunk = bytes.find("clm ");
    if (chunk == bytes.npos || bytes.size() < chunk + header_size + text_size) return std::nullopt;
    std::string_view text = bytes.substr(chunk + header_size, text_size);
    if (!is_utf8(text) || text.find(marker) == text.npos) return std::nullopt;

    text.remove_prefix(text.find(marker) + marker.size());
    const auto period =
        parse_number<std::size_t>(text.substr(0, text.find_first_not_of("0123456789")));
    // If no number was parsed, the empty optional compares below the minimum and the result is
    // empty too.
    return period >= SHORTEST_PERIOD && period <= LONGEST_PERIOD ? period : std::nullopt;
}

std::size_t guess_period(std::size_t length) {
    // The longest period that divides the length wins: 4096 samples make two periods of 2048, and
    // 768 make three of 256.
    for (const std::size_t period : USUAL_PERIODS)
        if (length % period == 0 && length / period <= MOST_FRAMES) return period;
    // 600 samples become a single period. 10000 are cut at FRAME_SIZE, which makes four periods
    // and drops the last 1808 samples.
    return length <= LONGEST_PERIOD ? length : FRAME_SIZE;
}

WaveFrame resample(std::span<const float> period) {
    WaveFrame frame;
    for (std::size_t j = 0; j < FRAME_SIZE; ++j) {
        // For a period of 1024 samples, j = 3 gives index 1 and fraction 0.5. The neighbour of the
        // last sample is the first, as the wave repeats.
        const std::size_t index = j * period.size() / FRAME_SIZE;
        const float fraction = static_cast<float>(j * period.size() % FRAME_SIZE) / FRAME_SIZE;
        frame[j] = (1 - fraction) * period[index] + fraction * period[(index + 1) % period.size()];
    }
    return frame;
}

} // namespace

std::vector<Path> list_wavetables() {
    std::vector<Path> files = list_folder(wavetables_dir());
    std::erase_if(files, [](const Path& file) { return !has_extension(file, "wav"); });
    return files;
}

// The handler covers the whole body, so running out of memory while reading, decoding or building
// becomes a Failure.
Result<std::shared_ptr<const Wavetable>> load_wav(const Path& path) try {
    const Result<std::vector<WaveFrame>> frames = read_file(path).and_then(frames_from_wav);
    if (!frames) return Failure(frames.error());
    auto table = std::make_shared<Wavetable>(build_table(*frames, display_stem(path)));
    table->file = path.native();
    return table;
} catch (const std::bad_alloc&) {
    return system_failure(ENOMEM);
}

Result<std::vector<WaveFrame>> frames_from_wav(std::string_view bytes) {
    const auto decoder = open_wav(ByteSource(bytes));
    if (!decoder) return Failure("not a WAV file: " + decoder.error());
    const std::vector<float> mono = mix_to_mono(**decoder);
    if (mono.size() < FEWEST_SAMPLES) return Failure("WAV file is too short to be a wavetable");
    return frames_from_samples(mono, declared_period(bytes));
}

std::vector<WaveFrame> frames_from_samples(std::span<const float> samples,
                                           std::optional<std::size_t> frame_size) {
    // A period longer than the recording would leave no frames, so it gives way to the guess.
    // `frame_size` must not be 0, because the length is divided by it.
    const std::size_t period =
        frame_size && *frame_size <= samples.size() ? *frame_size : guess_period(samples.size());
    const std::size_t available = samples.size() / period;

    std::vector<WaveFrame> frames(std::min(available, MOST_FRAMES));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Spreads the picks from the first period to the last: of 512 periods, i = 0, 1 and 255
        // take 0, 2 and 511.
        const std::size_t source =
            available > MOST_FRAMES ? i * (available - 1) / (MOST_FRAMES - 1) : i;
        frames[i] = resample(samples.subspan(source * period, period));
    }
    return frames;
}

} // namespace tavrin
