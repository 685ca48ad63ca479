#include "presets/randomize.h"

#include "shared/shared.h"

#include <cmath>
#include <initializer_list>

namespace tavrin {
namespace {

using namespace param;

/// Sets parameters from a 64-bit xorshift, one draw for each call.
class Dice {
public:
    Dice(Shared& shared, std::uint64_t seed) : shared_(shared), state_(seed | 1) {}

    /// Whether a draw lies above the threshold.
    bool exceeds(float threshold) { return draw() > threshold; }

    /// A knob position from `lowest` to `lowest + span`.
    void turn(ParamId row, float lowest, float span) {
        shared_.set_norm(row, lowest + span * draw());
    }

    /// A plain value in a range of the given width about zero.
    void offset(ParamId row, float width) { shared_.set_plain(row, (draw() - 0.5F) * width); }

    /// One of the first `count` steps of the row.
    void step(ParamId row, float count) {
        shared_.set_plain(row, PARAMS[row].min + std::floor(count * draw()));
    }

    template <class Option>
    void pick(ParamId row, std::initializer_list<Option> options) {
        const auto index = static_cast<std::size_t>(static_cast<float>(options.size()) * draw());
        set(row, options.begin()[index % options.size()]);
    }

    /// Without a draw.
    template <class Value>
    void set(ParamId row, Value value) {
        shared_.set_plain(row, static_cast<float>(value));
    }

private:
    /// In [0, 1]: the conversion to float may round up.
    float draw() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return static_cast<float>(state_ >> 11) * 0x1p-53F;
    }

    Shared& shared_;
    std::uint64_t state_;
};

void draw_oscillators(Dice& dice) {
    for (const ParamId row : {osc1_wave, osc2_wave}) dice.step(row, 4);
    for (const ParamId row : {osc1_pw, osc2_pw}) dice.turn(row, 0.2F, 0.6F);
    dice.step(osc1_uni, 7);
    dice.step(osc2_uni, 4);
    for (const ParamId row : {osc1_detune, osc2_detune}) dice.turn(row, 0, 0.6F);
    dice.pick(osc2_oct, {-1, 0, 0, 1});
    dice.pick(osc2_semi, {0, 0, 7, 12, -5});
    dice.offset(osc2_fine, 30);
}

void draw_mixer(Dice& dice) {
    dice.turn(osc1_level, 0.6F, 0.4F);
    dice.turn(osc2_level, 0, 0.8F);
    dice.exceeds(0.6F) ? dice.turn(sub_level, 0, 0.6F) : dice.set(sub_level, 0);
    dice.exceeds(0.8F) ? dice.turn(noise_level, 0, 0.3F) : dice.set(noise_level, 0);
}

void draw_filter(Dice& dice) {
    dice.exceeds(0.7F) ? dice.step(filt_type, 5) : dice.set(filt_type, FilterType::Lp24);
    dice.turn(cutoff, 0.35F, 0.5F);
    dice.turn(reso, 0, 0.7F);
    dice.turn(filt_env_amt, 0.4F, 0.5F);
}

void draw_envelopes(Dice& dice) {
    for (const ParamId row : {f_attack, f_decay, f_release, a_attack, a_decay, a_release})
        dice.turn(row, 0, 0.65F);
    dice.turn(f_sustain, 0, 1);
    dice.turn(a_sustain, 0.3F, 0.7F);
}

void draw_modulation(Dice& dice) {
    for (const ParamId row : {lfo1_shape, lfo2_shape}) dice.step(row, 5);
    dice.turn(lfo1_rate, 0.3F, 0.5F);
    dice.turn(lfo2_rate, 0, 0.6F);
    dice.set(m1_src, ModSource::Lfo1);
    dice.pick(m1_dst, {ModDest::Cutoff, ModDest::Osc1Pw, ModDest::Pan, ModDest::Pitch});
    dice.offset(m1_amt, 0.4F);
}

} // namespace

void randomize(Shared& shared, std::uint64_t seed) {
    Dice dice(shared, seed);
    draw_oscillators(dice);
    draw_mixer(dice);
    draw_filter(dice);
    draw_envelopes(dice);
    draw_modulation(dice);
}

} // namespace tavrin
