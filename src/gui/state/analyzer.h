#pragma once

#include "shared/scope_ring.h"

#include <kissfft/kissfft.hh>

#include <array>
#include <complex>
#include <vector>

namespace tavrin::gui {

/// The recent output, as the oscilloscope and the spectrum analyzer see it.
class Analyzer {
public:
    static constexpr std::size_t HISTORY = 16384;
    static constexpr std::size_t FFT_SIZE = 4096;
    static constexpr float FLOOR_DB = -120;

    /// Decibels for each bin, 0 for a full-scale sine.
    using Spectrum = std::array<float, FFT_SIZE / 2>;

    /// The stretch of the history that the oscilloscope shows.
    struct Sweep {
        std::size_t start_age; ///< Of its first sample.
        std::size_t length;
        float gain;
    };

    Analyzer();

    /// Takes the new samples, and moves the spectrum on by `dt` seconds. While frozen it drops
    /// them.
    void advance(ScopeRing& scope, float dt);

    /// The sample that came this many before the newest.
    float sample(std::size_t age) const { return ring_[(write_pos_ - 1 - age) % HISTORY]; }

    /// Starts at a rising zero crossing if there is one, so that a steady tone stands still.
    Sweep sweep() const;

    const Spectrum& smoothed() const { return smoothed_; }
    const Spectrum& peak() const { return peak_; }

    void zoom_by(float factor);
    bool frozen = false;

private:
    void drain(ScopeRing& scope);
    void analyze(float dt);

    std::vector<float> ring_;
    std::size_t write_pos_ = 0;
    float zoom_ = 1;

    std::vector<float> window_;
    kissfft<float> fft_;
    std::vector<std::complex<float>> buffer_, bins_;
    Spectrum smoothed_, peak_;
};

} // namespace tavrin::gui
