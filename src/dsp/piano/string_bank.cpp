/*
 * Runs the loops of several strings at once. Adding a string copies its filters' coefficients and
 * state into a lane, and handing back returns the state alone. The delay lines stay with the
 * strings and are read and written in place. Each pass takes the delayed waves, filters them, adds
 * the hammers' force and writes the result back, in pieces short enough that no string needs a
 * sample that is not yet written.
 */
#include "dsp/piano/string_bank.h"

#include <algorithm>

namespace tavrin {
namespace {

// For each sample, so the gain covers about 63 % of the way to its target in 250 samples.
constexpr float GAIN_GLIDE = 0.004F; // a damper lands softly

/// Retuning a short string over and over can pump it up, as one pumps a swing. No playing comes
/// near this limit.
constexpr float MAX_SWING = 100;

inline Floats pushed(Floats wave, const float* force) {
    return clamp(wave + Floats::load(force), -MAX_SWING, MAX_SWING);
}

} // namespace

bool StringBank::accepts(const PString& string) const {
    // A new bank has a count of 0 and would turn away bass strings, so its first string is added
    // without asking, and `add` sets the count from it.
    return members_.size() < LANES && string.dispersion_.count == dispersion_count_;
}

void StringBank::add(PString& string, PVoice& voice) {
    const std::size_t lane = members_.size();
    members_.push_back({&string, &voice});
    if (lane == 0) sources_.fill(&string);
    sources_[lane] = &string;
    dispersion_count_ = string.dispersion_.count;
    // The shortest loop sets the pace for all. It is at least 2 samples long, which keeps
    // `vibrate` moving forward.
    stride_ = std::min<std::size_t>(stride_, string.delay_len_);

    gain_target_.set(lane, string.gain_target_);
    loss_coef_.set(lane, string.loss_coef_);
    dispersion_coef_.set(lane, string.dispersion_.coef);
    tune_coef_.set(lane, string.tune_coef_);
    state_.gain.set(lane, string.state_.gain);
    state_.loss_state.set(lane, string.state_.loss_state);
    for (std::size_t i = 0; i < state_.allpasses.previous.size(); ++i)
        state_.allpasses.previous[i].set(lane, string.state_.allpasses.previous[i]);
}

void StringBank::hand_back() const {
    for (std::size_t lane = 0; lane < members_.size(); ++lane) {
        PString::State<float>& own = members_[lane].string->state_;
        // The gain may be halfway through its glide. Handing it back lets the next bank carry on
        // from there without a jump.
        own.gain = state_.gain[lane];
        own.loss_state = state_.loss_state[lane];
        for (std::size_t i = 0; i < own.allpasses.previous.size(); ++i)
            own.allpasses.previous[i] = state_.allpasses.previous[i][lane];
    }
}

inline void StringBank::read(LaneBuffer& by_frame) const {
    std::array<const float*, LANES> taps{};
    for (std::size_t i = 0; i < LANES; ++i)
        taps[i] = sources_[i]->delay_.tap(sources_[i]->delay_len_);
    // Fetches a full chunk even if the stride is shorter; `filter` then works only on the frames
    // of the piece.
    for (std::size_t at = 0; at < CHUNK_FRAMES; at += LANES)
        transpose_rows([&](std::size_t i) { return taps[i] + at; }, &by_frame[at]);
}

// On its own, and on local copies, the whole loop stays in registers.
template <std::size_t DispersionCount>
[[gnu::noinline]] void StringBank::filter(std::span<Floats> by_frame) {
    const Floats gain_target = gain_target_;
    const Floats loss_coef = loss_coef_;
    // The dispersion stages come first and the tuning stage last: with a count of 2, stages 0 and
    // 1 disperse and stage 2 tunes.
    const auto allpass_coef = [dispersion = dispersion_coef_, tuning = tune_coef_](std::size_t i) {
        return i < DispersionCount ? dispersion : tuning;
    };
    auto [gain, loss_state, allpasses] = state_;
    for (Floats& x : by_frame) {
        gain += (gain_target - gain) * GAIN_GLIDE;
        loss_state = loss_coef * loss_state + (1 - loss_coef) * gain * x;
        x = allpasses.step<DispersionCount + 1>(loss_state, allpass_coef);
    }
    state_ = {gain, loss_state, allpasses};
}

inline void StringBank::write(const LaneBuffer& by_frame, std::size_t start,
                              std::size_t frames) const {
    static_assert(CHUNK_FRAMES == 2 * LANES);
    std::array<Floats, LANES> early, late;
    transpose(&by_frame[0], early.data());
    transpose(&by_frame[LANES], late.data());
    for (std::size_t i = 0; i < members_.size(); ++i) {
        // The hammer does not advance until the whole chunk is done, so `start` keeps the force in
        // step with the piece. Reading past the chunk's end here is covered by the second chunk
        // that `force` allows.
        const float* const force = members_[i].voice->hammer.force() + start;
        members_[i].string->delay_.write(
            std::array{pushed(early[i], force), pushed(late[i], force + LANES)}, frames);
    }
}

void StringBank::vibrate(std::size_t frames) {
    // With a shortest delay of 6, a chunk of 16 frames runs as pieces of 6, 6 and 4, each reading
    // what the ones before it wrote.
    for (std::size_t start = 0; start < frames; start += stride_) {
        LaneBuffer by_frame;
        const std::span<Floats> piece(by_frame.data(), std::min(stride_, frames - start));
        read(by_frame);
        switch (dispersion_count_) {
        case Dispersion::TREBLE_COUNT: filter<Dispersion::TREBLE_COUNT>(piece); break;
        case Dispersion::MIDDLE_COUNT: filter<Dispersion::MIDDLE_COUNT>(piece); break;
        default: filter<Dispersion::BASS_COUNT>(piece);
        }
        write(by_frame, start, piece.size());
    }

    // What is heard is what came out of the delay lines.
    for (const auto& [string, voice] : members_) {
        // The lines have moved on by `frames` since the chunk began, so the tap reaches that much
        // further back. The sum is added to the voice's sound because a voice may have several
        // strings.
        const float* const heard =
            string->delay_.tap(string->delay_len_ + static_cast<int>(frames));
        float* const sound = voice->sound.data();
        for (std::size_t at = 0; at < CHUNK_FRAMES; at += LANES)
            (Floats::load(sound + at) + Floats::load(heard + at)).store(sound + at);
    }
}

} // namespace tavrin
