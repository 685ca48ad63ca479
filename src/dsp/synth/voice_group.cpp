/*
 * Renders eight voices side by side for one chunk. Modulation sources are gathered and summed
 * first, since the filter, source and gain settings are all derived from those sums. The
 * oscillators then run voice by voice, their output is transposed into lanes, and filters and
 * amplitude work on all lanes together. Envelopes advance at the end, so modulation uses the
 * levels that the previous chunk left behind. The envelopes, sub oscillator and filters here share
 * lane numbers with the `Voice` objects passed in.
 */
#include "dsp/synth/voice_group.h"

namespace tavrin {
namespace {

// The "Key" source is 0 at middle C and ±1 four octaves away.
constexpr float KEY_SOURCE_CENTRE = 60;
constexpr float KEY_SOURCE_RANGE = 48;

// Gathers one member from the eight voices into a vector, as float, so that an integer such as the
// note can take part in the arithmetic.
template <class Field>
Floats lanes_of(VoiceGroup::Voices voices, Field Voice::*field) {
    return Floats::generate(
        [&](std::size_t lane) { return static_cast<float>(voices[lane].*field); });
}

// A free-running LFO gives all lanes the same value. A retriggered one is read from each voice's
// own state, with 0 for silent lanes.
Floats lfo_values(const ChunkContext& context, VoiceGroup::Voices voices, std::size_t which) {
    const Lfo& lfo = context.patch.lfos[which];
    if (!lfo.retrig) return context.global_lfos[which];
    return Floats::generate([&](std::size_t lane) {
        return voices[lane].active ? lfo.value(voices[lane].lfos[which]) : 0;
    });
}

} // namespace

void VoiceGroup::reset() {
    envs_ = {};
    sub_ = {};
    filters_.reset();
    stage_params_ = {};
    mods_ = {};
}

// Touches one lane only, because the other seven may belong to voices that are sounding.
void VoiceGroup::clear(std::size_t lane) {
    for (Env& env : envs_) env.clear(lane);
    sub_.reset(lane);
    filters_.clear(lane);
}

void VoiceGroup::attack(std::size_t lane) {
    for (Env& env : envs_) env.attack(lane);
}

void VoiceGroup::release(std::size_t lane) {
    for (Env& env : envs_) env.release(lane);
}

void VoiceGroup::render(const ChunkContext& context, Voices voices, LaneChunk& mix) {
    const Mask active = lanes_where([&](std::size_t lane) { return voices[lane].active; });
    if (!active.any()) return;

    context.patch.matrix.sum(mod_sources(context, voices), mods_);
    const VoiceInputs inputs{.active = active,
                             .pitch = lanes_of(voices, &Voice::pitch),
                             .velocity = lanes_of(voices, &Voice::velocity),
                             .filt_env = envs_[FILT_ENV].level(),
                             .mods = mods_};
    design_filter_stage(context, inputs, stage_params_);

    LaneChunk sound;
    render_sources(context, source_controls(context, inputs), voices, sound);
    filters_.process(stage_params_, sound.first(context.frames));
    amplify(context, output_gains(context, inputs), sound, mix);

    // This has to follow `amplify`, which moves the envelopes on. Clearing `active` lets
    // `choose_voice` treat the voice as free and lets a wholly silent group return early.
    const Mask faded = active & envs_[AMP_ENV].in_stage(EnvStage::Idle);
    if (!faded.any()) return;
    for (std::size_t lane = 0; lane < LANES; ++lane)
        if (faded[lane]) voices[lane].active = false;
}

ModSources VoiceGroup::mod_sources(const ChunkContext& context, Voices voices) const {
    using enum ModSource;
    // `None` is given no value: the matrix drops slots that have it as their source and takes 1
    // where it is the `via`.
    ModSources sources;
    sources[Lfo1] = lfo_values(context, voices, 0);
    sources[Lfo2] = lfo_values(context, voices, 1);
    sources[FiltEnv] = envs_[FILT_ENV].level();
    sources[AmpEnv] = envs_[AMP_ENV].level();
    sources[Env3] = envs_[ENV3].level();
    sources[Velocity] = lanes_of(voices, &Voice::velocity);
    // Note 84 gives (84 - 60) / 48 = 0.5 and note 36 gives -0.5. Notes more than four octaves away
    // go past 1, as nothing is clamped here.
    sources[Key] = (lanes_of(voices, &Voice::note) - KEY_SOURCE_CENTRE) / KEY_SOURCE_RANGE;
    sources[Random] = lanes_of(voices, &Voice::random);
    sources[ModWheel] = context.performance.mod_wheel;
    // Reads two entries set above, so it must stay below both.
    sources[Lfo1Wheel] = sources[ModWheel] * sources[Lfo1];
    sources[Aftertouch] = context.performance.aftertouch;
    sources[Macro1] = context.p[param::macro1];
    sources[Macro2] = context.p[param::macro2];
    sources[Macro3] = context.p[param::macro3];
    sources[Macro4] = context.p[param::macro4];
    return sources;
}

void VoiceGroup::render_sources(const ChunkContext& context, const SourceControls& controls,
                                Voices voices, LaneChunk& sound) {
    std::array<Chunk, LANES> chunks;
    for (std::size_t lane = 0; lane < LANES; ++lane) {
        chunks[lane].frames = context.frames;
        if (voices[lane].active) voices[lane].sources.render(context, controls, lane, chunks[lane]);
    }
    // Turns eight buffers of one voice each into vectors of one frame each, the layout that the
    // filters and `amplify` work on.
    for (std::size_t i = 0; i < CHUNK_FRAMES; i += LANES) {
        transpose_rows([&](std::size_t lane) { return &chunks[lane].left[i]; }, &sound.left[i]);
        transpose_rows([&](std::size_t lane) { return &chunks[lane].right[i]; }, &sound.right[i]);
    }

    // The phase step per frame, half that of oscillator 1, whose pitch modulation the sub
    // therefore follows. At 480 Hz and 48000 Hz it is 240 / 48000 = 0.005. The sub already works
    // in lanes, so it needs no transposing.
    const Floats octave_below = controls.oscs[0].frequency * 0.5F / context.sample_rate;
    sub_.render(context.p.choice<SubWave>(param::sub_wave), min(octave_below, MAX_PHASE_STEP),
                only(controls.sub > MIN_LEVEL, CENTRE_GAIN * controls.sub),
                sound.first(context.frames));
}

void VoiceGroup::amplify(const ChunkContext& context, const OutputGains& gains,
                         const LaneChunk& sound, LaneChunk& mix) {
    // The other two envelopes are only read between chunks. The last one stays in `levels`.
    LaneBuffer levels;
    // All three write to the same buffer, so `AMP_ENV` must stay last in the list or another
    // envelope would shape the volume. The other two still have to be rendered, or they would
    // stand still.
    for (const std::size_t which : {FILT_ENV, ENV3, AMP_ENV})
        envs_[which].render(context.patch.envs[which], std::span(levels).first(context.frames));

    // The envelope is applied frame by frame, while the gains hold for the whole chunk. Adding to
    // `mix` lets both groups share one buffer.
    for (std::size_t i = 0; i < context.frames; ++i) {
        mix.left[i] += sound.left[i] * levels[i] * gains.left;
        mix.right[i] += sound.right[i] * levels[i] * gains.right;
    }
}

} // namespace tavrin
