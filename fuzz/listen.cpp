/*
 * Plays a short phrase on whatever an input produced and ends the process if the sound is out of
 * range. The phrase is written once, against a function that takes a block's events; the engine
 * rig's version sends them and then renders. Sample sets go the same way, once loaded and handed
 * to a rig that is kept between inputs.
 */
#include "listen.h"

#include "dsp/banks/sample_bank.h"
#include "fuzzer.h"

namespace tavrin::fuzz {

float rate_for(std::string_view input) {
    // The input's length picks the rate, so a rerun gets the same one: 12 bytes give 12 % 5 = 2,
    // which is 22050.
    constexpr float rates[] = {LOW_RATE, 1000, 22050, 44100, 192000};
    return rates[input.size() % std::size(rates)];
}

void require_sound(std::span<const float> samples) {
    require(test::peak(samples) <= 1, "the output is finite and within full scale");
}

void listen(test::EngineRig& rig) {
    const test::Stereo block = rig.render_frames(BLOCK_FRAMES);
    require_sound(block.left);
    require_sound(block.right);
}

// Key 60 is let go while the pedal is down, and the pedal rises only in the last block. Key 127 is
// struck again without a release between.
void perform(const std::function<void(std::span<const Event>)>& play) {
    using E = Event;
    play(std::array{E::note_on(0, 1), E::note_on(60, 0.7F), E::note_on(127, 0.01F)});
    play(std::array{E::pitch_bend(1), E::mod_wheel(1), E::aftertouch(1), E::note_off(0)});
    play(std::array{E::pitch_bend(-1), E::sustain(true), E::note_off(60), E::note_on(127, 1)});
    play(std::array{E::sustain(false), E::note_off(127)});
}

void perform(test::EngineRig& rig) {
    perform([&](std::span<const Event> events) {
        for (const Event& event : events) rig.send(event);
        listen(rig);
    });
}

BankChannel::Bank small_bank() {
    Sample sawtooth{.rate = 44100};
    // Makes 200 values, from -30000 to 29700, so the loop's end at 90 lies well within them.
    for (std::int16_t value = -30000; value < 30000; value += 300) sawtooth.data.push_back(value);
    const SampleRegion looped{.loop_on = true, .loop_end = 90, .pitch_keycenter = 60};
    return std::make_shared<const SampleBank>(
        SampleBank{.samples = {sawtooth}, .regions = {looped, {.release = true}}});
}

void perform_sample_set(const Path& path) {
    LoadProgress progress;
    Result<SampleBank> bank = SampleBank::load(path, progress);
    // Most inputs may fail to load, which is no finding.
    if (!bank) return;

    static test::EngineRig rig({{param::engine, EngineKind::Sampler}}, LOW_RATE);
    rig.shared.banks.send(std::make_shared<const SampleBank>(std::move(*bank)));
    perform(rig);
}

} // namespace tavrin::fuzz

namespace tavrin::test {

// Makes a finding of any report, whatever the count.
void report_non_finite(std::uint64_t /*chunks*/) {
    fuzz::require(false, "every sample that goes into the effects or comes out of them is finite");
}

} // namespace tavrin::test
