/*
 * Compares two recordings in three ways: the levels of their frequency bands, the pitch of the
 * strongest partial, and the waveform left after subtracting one from the other. The first two
 * rest on Analyzer's power spectra, the last works on the samples directly. Bands are compared
 * first, because that pass also finds out whether there is anything to hear.
 */
#include "sound_difference.h"

#include <kissfft/kissfft.hh>

#include <algorithm>
#include <bit>
#include <functional>
#include <numbers>
#include <numeric>

namespace tavrin::bench {
namespace {

using test::Samples;

constexpr std::size_t WINDOW_FRAMES = 2048;
// At 48000 Hz this is about 1.4 seconds, with bins 0.73 Hz apart.
constexpr std::size_t PITCH_FRAMES = 65536;
constexpr double SILENT_POWER = 1e-10;

/// Power spectra under a Hann window, in which a full-scale sine reads 1.
class Analyzer {
public:
    explicit Analyzer(std::size_t size) : fft_(size, false), window_(size) {
        const auto length = static_cast<double>(size);
        for (std::size_t i = 0; i < size; ++i) {
            const double sine = std::sin(std::numbers::pi * static_cast<double>(i) / length);
            // The weights add up to 2, because sine squared averages one half. A real sine puts
            // half its amplitude in a positive and half in a negative frequency, so its bin reads
            // 1.
            window_[i] = 4 * sine * sine / length;
        }
    }

    /// Of as many of the first samples as the window holds.
    std::vector<double> power(Samples samples) const {
        std::vector<std::complex<double>> shaped(window_.size()), bins(window_.size());
        // Reads one sample for each weight, so `samples` must be at least as long as the window.
        std::transform(window_.begin(), window_.end(), samples.begin(), shaped.begin(),
                       std::multiplies());
        fft_.transform(shaped.data(), bins.data());

        // The upper half of the spectrum of a real signal mirrors the lower, so it is left out.
        std::vector<double> powers(bins.size() / 2);
        for (std::size_t k = 0; k < powers.size(); ++k) powers[k] = std::norm(bins[k]);
        return powers;
    }

private:
    kissfft<double> fft_;
    std::vector<double> window_;
};

/// Sums the bins into bands a third of an octave wide, or one bin where that is wider.
std::vector<double> band_powers(const std::vector<double>& bins) {
    std::vector<double> bands;
    // Starts at 1 to leave out the constant offset in bin 0.
    for (std::ptrdiff_t low = 1; low < std::ssize(bins);) {
        // A quarter more is close to a third of an octave, a factor of 1.26. Bins 1 to 7 stand
        // alone, then come 8 and 9 together, then 10 and 11; the width is at least 1, so the loop
        // always advances.
        const auto high = std::min(low + std::max<std::ptrdiff_t>(low / 4, 1), std::ssize(bins));
        bands.push_back(std::accumulate(bins.begin() + low, bins.begin() + high, 0.0));
        low = high;
    }
    return bands;
}

std::optional<double> band_distance(Samples sound, Samples reference) {
    const Analyzer analyzer(WINDOW_FRAMES);
    double total = 0, count = 0;
    // Windows overlap by half, so that what one fades out at its edge, the next has at its middle.
    // A last piece shorter than a window is not compared.
    for (std::size_t at = 0; at + WINDOW_FRAMES <= sound.size(); at += WINDOW_FRAMES / 2) {
        const std::vector<double> a = band_powers(analyzer.power(sound.subspan(at)));
        const std::vector<double> b = band_powers(analyzer.power(reference.subspan(at)));
        for (std::size_t band = 0; band < a.size(); ++band) {
            if (a[band] < SILENT_POWER && b[band] < SILENT_POWER) continue;
            // The floor keeps the logarithm finite when one side is silent: 1e-4 against 0 becomes
            // a ratio of 1e6, which is 60 dB.
            const double ratio = std::max(a[band], SILENT_POWER) / std::max(b[band], SILENT_POWER);
            total += std::abs(10 * std::log10(ratio));
            ++count;
        }
    }
    return count > 0 ? std::optional(total / count) : std::nullopt;
}

double pitch_distance(Samples sound, Samples reference, double rate) {
    constexpr double LOWEST_PITCH = 20;
    // A power of two no longer than the sound: 48000 samples give 32768. In a recording with its
    // channels joined, these frames come from the left one.
    const std::size_t frames = std::min(PITCH_FRAMES, std::bit_floor(sound.size()));
    const double bin_width = rate / static_cast<double>(frames);
    const std::vector<double> bins = Analyzer(frames).power(reference);
    // The search starts at 20 Hz, bin 27 at full length and 48000 Hz, so that slow drift is not
    // taken for the pitch.
    const auto strongest =
        std::max_element(bins.begin() + std::lround(LOWEST_PITCH / bin_width), bins.end());
    const double near = static_cast<double>(strongest - bins.begin()) * bin_width;

    // Both sounds are searched near the same frequency, so that the same partial is compared in
    // each.
    return std::abs(test::cents_between(test::frequency_near(sound.first(frames), near, rate),
                                        test::frequency_near(reference.first(frames), near, rate)));
}

double residual_level(Samples sound, Samples reference) {
    std::vector<float> residual(sound.size());
    std::ranges::transform(sound, reference, residual.begin(), std::minus());
    return test::to_db(test::rms(residual) / test::rms(reference));
}

} // namespace

std::optional<SoundDifference> sound_difference(Samples sound, Samples reference, double rate) {
    const std::optional<double> band_db = band_distance(sound, reference);
    if (!band_db) return std::nullopt;
    return SoundDifference{*band_db, pitch_distance(sound, reference, rate),
                           residual_level(sound, reference)};
}

} // namespace tavrin::bench
