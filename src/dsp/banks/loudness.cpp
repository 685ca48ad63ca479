/*
 * Works out one gain for a whole sample set from the regions that a note of velocity 100 triggers.
 * At most the first second of a sample is measured, for its loudest short window and its peak, and
 * each region scales these by its own volume. The medians over the regions are then held against
 * fixed targets, so a few odd samples hardly sway the result.
 */
#include "dsp/banks/loudness.h"

#include "util/numeric.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace tavrin {
namespace {

constexpr std::uint8_t FORTE = 100;
constexpr float WINDOW_SECONDS = 0.05F;

// In 16-bit units. Drums get more headroom: they are all peak, and several are hit at once.
constexpr double TARGET_RMS = 6051;
constexpr double TARGET_PEAK = 17500;
constexpr double TARGET_PEAK_OF_ONE_SHOTS = 10500;

constexpr double LOWEST_GAIN = 0.2;
constexpr double HIGHEST_GAIN = 5;

struct Levels {
    double rms = 0; ///< Of the loudest window.
    double peak = 0;
};

double mean_square(std::span<const std::int16_t> values) {
    // A square is at most 32768 * 32768 = 2^30, which fits an int; the sum over a window needs the
    // 64 bits. The span must not be empty, as its size is the divisor.
    std::int64_t sum = 0;
    for (const std::int16_t value : values) sum += value * value;
    return static_cast<double>(sum) / static_cast<double>(values.size());
}

Levels measure_first_second(const Sample& sample) {
    const std::size_t span = std::min(sample.frames(), saturate<std::size_t>(sample.rate));
    const auto window =
        std::max<std::size_t>(saturate<std::size_t>(WINDOW_SECONDS * sample.rate), 1);
    const auto hop = std::max<std::size_t>(window / 2, 1);
    const auto frames = [&](std::size_t first, std::size_t count) {
        return std::span(sample.data).subspan(first * Sample::CHANNELS, count * Sample::CHANNELS);
    };

    double loudest = 0;
    // A sample shorter than one window never enters this loop and keeps an rms of 0, which leaves
    // its regions out of the medians.
    for (std::size_t start = 0; start + window <= span; start += hop)
        loudest = std::max(loudest, mean_square(frames(start, window)));
    // An int, because the magnitude of -32768 does not fit 16 bits.
    int peak = 0;
    for (const std::int16_t value : frames(0, span)) peak = std::max(peak, std::abs(value));
    return {std::sqrt(loudest), static_cast<double>(peak)};
}

/// The levels of the audible regions that a forte note-on plays.
std::vector<Levels> measure_regions(std::span<const Sample> samples,
                                    std::span<const SampleRegion> regions) {
    std::vector<std::optional<Levels>> of_samples(samples.size());
    std::vector<Levels> of_regions;
    for (const SampleRegion& region : regions) {
        if (region.release || region.lovel > FORTE || region.hivel < FORTE) continue;
        // Regions may share a sample, so each one is measured once, and only if a region needs it.
        std::optional<Levels>& levels = of_samples[region.sample];
        if (!levels) levels = measure_first_second(samples[region.sample]);
        const auto volume = static_cast<double>(region.volume);
        // Letting only positive levels through also keeps the divisions by the medians valid.
        if (levels->rms * volume > 0)
            of_regions.push_back({levels->rms * volume, levels->peak * volume});
    }
    return of_regions;
}

double median(std::vector<Levels>& levels, double Levels::*which) {
    // The list must not be empty. With an even count this is the upper of the two middle values.
    // The list is reordered, but each rms stays with its peak, so it can be searched again by the
    // other member.
    const auto middle = levels.begin() + std::ssize(levels) / 2;
    std::ranges::nth_element(levels, middle, {}, which);
    return (*middle).*which;
}

} // namespace

float normalisation(std::span<const Sample> samples, std::span<const SampleRegion> regions) {
    std::vector<Levels> levels = measure_regions(samples, regions);
    if (levels.empty()) return 1;

    const double rms = median(levels, &Levels::rms);
    const double peak = median(levels, &Levels::peak);
    if (std::getenv("TAVRIN_DEBUG_NORM"))
        std::fputs(fmt::format("sample set loudness: rms {:.0f}, peak {:.0f}\n", rms, peak).c_str(),
                   stderr);

    const auto one_shots = std::ranges::count_if(regions, &SampleRegion::one_shot);
    // One-shots must be more than half: 3 of 5 count as drums, 2 of 4 do not.
    const double target_peak =
        2 * one_shots > std::ssize(regions) ? TARGET_PEAK_OF_ONE_SHOTS : TARGET_PEAK;
    // The smaller gain wins, so that neither target is passed. An rms of 3000 would allow about
    // 2.02, but a peak of 20000 allows only 0.875, and that is taken.
    const double gain = std::min(TARGET_RMS / rms, target_peak / peak);
    return static_cast<float>(std::clamp(gain, LOWEST_GAIN, HIGHEST_GAIN));
}

} // namespace tavrin
