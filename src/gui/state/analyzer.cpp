/*
 * Turns the instrument's output into a decibel spectrum and a steady stretch of waveform. Each
 * advance first drains the new samples into a circular history, then windows and transforms the
 * newest of them and eases the smoothed and peak levels towards the result. The sweep is worked
 * out on request from the same history. Freezing stops the history and the spectrum together, so
 * both views hold the same moment.
 */
#include "gui/state/analyzer.h"

#include "util/numeric.h"

#include <algorithm>
#include <numbers>

namespace tavrin::gui {
namespace {

constexpr float SWEEP_AT_ZOOM_1 = 1600;
constexpr std::size_t MAX_TRIGGER_SEARCH = 4000;

constexpr float RISE_PER_FRAME = 0.6F;
constexpr float FALL_DB_PER_SECOND = 60;
constexpr float PEAK_FALL_DB_PER_SECOND = 12;

float level_of(std::complex<float> bin) {
    // A full-scale sine leaves half its energy in the mirror bin, and the window halves the rest.
    constexpr float FULL_SCALE = Analyzer::FFT_SIZE / 4.0F;
    const float power = bin.real() * bin.real() + bin.imag() * bin.imag();
    // A sine at half of full scale gives a quarter of the power, so about -6 dB. The lower limit
    // keeps the logarithm finite for an empty bin, at -140 dB.
    return 10 * std::log10(std::max(1e-14F, power / (FULL_SCALE * FULL_SCALE)));
}

} // namespace

Analyzer::Analyzer()
    : ring_(HISTORY), window_(FFT_SIZE), fft_(FFT_SIZE, false), buffer_(FFT_SIZE), bins_(FFT_SIZE) {
    for (std::size_t i = 0; i < FFT_SIZE; ++i) {
        const float turns = static_cast<float>(i) / (FFT_SIZE - 1);
        window_[i] = 0.5F - 0.5F * std::cos(2 * std::numbers::pi_v<float> * turns);
    }
    smoothed_.fill(FLOOR_DB);
    peak_.fill(FLOOR_DB);
}

void Analyzer::advance(ScopeRing& scope, float dt) {
    drain(scope);
    if (!frozen) analyze(dt);
}

Analyzer::Sweep Analyzer::sweep() const {
    // At a zoom of 0.25 this would be 6400 samples, but a third of the history, 5461, is the
    // limit. The search below then reads back to age 9461 at most, well inside the history.
    const std::size_t length =
        std::clamp<std::size_t>(saturate<std::size_t>(SWEEP_AT_ZOOM_1 / zoom_), 64, HISTORY / 3);

    std::size_t start = length;
    // Ages count backwards, so age + 1 is the earlier sample. Starting at `length` leaves enough
    // newer samples to fill the sweep, and the most recent crossing wins.
    for (std::size_t age = length; age < length + std::min(length, MAX_TRIGGER_SEARCH); ++age) {
        if (sample(age + 1) < 0 && sample(age) >= 0) {
            start = age;
            break;
        }
    }

    float largest = 0;
    for (std::size_t i = 0; i < length; ++i)
        largest = std::max(largest, std::abs(sample(start - i)));
    // A peak of 0.5 gets a gain of 1.8. Near silence is left as it is, or faint noise would fill
    // the view.
    return {start, length, largest > 0.001F ? std::min(0.9F / largest, 8.0F) : 1};
}

void Analyzer::zoom_by(float factor) {
    zoom_ = std::clamp(zoom_ * factor, 0.25F, 8.0F);
}

void Analyzer::drain(ScopeRing& scope) {
    // One ringful at most: an engine that renders offline could keep it coming for ever.
    std::array<float, 2048> block;
    for (std::size_t taken = 0; taken < ScopeRing::CAPACITY; taken += block.size()) {
        const std::size_t count = scope.try_read(block);
        for (std::size_t i = 0; i < count && !frozen; ++i) {
            ring_[write_pos_] = block[i];
            // sample() may count back below zero: HISTORY is a power of two, so the unsigned wrap
            // still lands on the right slot.
            write_pos_ = (write_pos_ + 1) % HISTORY;
        }
        if (count < block.size()) return;
    }
}

void Analyzer::analyze(float dt) {
    bool silent = true;
    for (std::size_t i = 0; i < FFT_SIZE; ++i) {
        buffer_[i] = sample(FFT_SIZE - 1 - i) * window_[i];
        silent = silent && buffer_[i] == 0.0F;
    }
    // An editor left open mostly hears silence, whose transform is known.
    if (silent) {
        std::ranges::fill(bins_, 0.0F);
    } else {
        fft_.transform(buffer_.data(), bins_.data());
    }

    for (std::size_t k = 0; k < smoothed_.size(); ++k) {
        const float level = level_of(bins_[k]);
        float& shown = smoothed_[k];
        // The rise is a share of the gap for each frame, from -60 towards -20 dB first to -36. The
        // fall goes by time, 1 dB in a sixtieth of a second.
        shown = level > shown ? shown + (level - shown) * RISE_PER_FRAME
                              : std::max(level, shown - FALL_DB_PER_SECOND * dt);
        peak_[k] = peak_[k] < shown ? shown : peak_[k] - PEAK_FALL_DB_PER_SECOND * dt;
    }
}

} // namespace tavrin::gui
