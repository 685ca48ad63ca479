// The road of a slice of audio: take what is waiting, render chunk by chunk, publish.

#include "dsp/engine/engine.h"

#include <algorithm>
#include <cmath>

namespace tavrin {
namespace {

// Each slice moves the published load a tenth of the way to its own: from 0.20, a slice that
// measures 0.70 gives 0.25.
constexpr float LOAD_SMOOTHING = 0.1F;
// A floor for the time a slice has, so that a slice of no frames doesn't make `publish` divide by
// zero.
constexpr float SHORTEST_SLICE_SECONDS = 1e-6F;

// Averages whole buffers, which a short chunk also has, but passes on only the frames that count.
void write_scope(const Chunk& chunk, ScopeRing& scope) {
    ChunkBuffer mono;
    for (std::size_t i = 0; i < CHUNK_FRAMES; ++i) mono[i] = (chunk.left[i] + chunk.right[i]) / 2;
    scope.write(std::span(mono).first(chunk.frames));
}

// Starts from the stored peak in every lane, so the result is never lower than what was loaded.
// Whole vectors come first, then up to seven leftover samples one by one. The argument order of
// both maxima matters: a NaN sample loses to the peak so far.
void raise_peak(Relaxed<float>& peak, std::span<const float> samples) {
    Floats lanes = peak.load();
    for (; samples.size() >= LANES; samples = samples.subspan(LANES))
        lanes = max(abs(Floats::load(samples.data())), lanes);

    float highest = 0;
    for (std::size_t lane = 0; lane < LANES; ++lane) highest = std::max(highest, lanes[lane]);
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    peak.store(highest);
}

} // namespace

std::unique_ptr<Renderer> TAVRIN_INSTRUCTION_SET::make_engine(Shared& shared, float sample_rate) {
    return std::make_unique<Engine>(shared, sample_rate);
}

// Making the first patch also builds the factory wavetables, so the audio thread never does.
Engine::Engine(Shared& shared, float sample_rate)
    : shared_(shared), sample_rate_(sample_rate), params_(shared.snapshot(), sample_rate),
      patch_(p_, {}, p_[param::tempo], sample_rate), synth_(p_, tuning_, sample_rate),
      piano_(sample_rate), sampler_(sample_rate), effects_(sample_rate) {
    shared_.sample_rate.store(sample_rate);
    take_switches();
}

// Catching up comes first, so that a waiting bank, scale or table is in place, and a change of
// engine has released its notes, before the sound state is cleared.
void Engine::reset() noexcept {
    catch_up();
    params_.reset(shared_.snapshot());
    take_switches();
    performance_ = {};
    arp_ = Arp();
    synth_.reset();
    piano_.reset();
    sampler_.reset();
    effects_.reset();
}

/// The arpeggiator and the choice of engine, as the settings have them, without the changes
/// between them that release notes.
void Engine::take_switches() {
    arp_on_ = p_.is_on(param::arp_on);
    arp_latch_ = p_.is_on(param::arp_latch);
    kind_ = p_.choice<EngineKind>(param::engine);
}

// Takes whatever has arrived from outside the audio thread. `process` calls it once per slice,
// before the events, so that these meet the current engine and tuning.
void Engine::catch_up() noexcept {
    if (BankChannel::Bank bank = shared_.banks.try_receive()) sampler_.set_bank(std::move(bank));
    sync_engine_kind();
    update_tuning();
    take_custom_tables();
}

void Engine::sync_engine_kind() {
    const auto chosen = shared_.choice<EngineKind>(param::engine);
    if (chosen == kind_) return;
    // Released while `kind_` still names the old engine.
    release_all();
    kind_ = chosen;
}

void Engine::update_tuning() {
    const TuningKey key{shared_.choice<TuningSystem>(param::tuning),
                        static_cast<int>(shared_.index(param::tuning_root)),
                        shared_.scale_generation};
    Slot<Scale>::Ref scale;
    // The key is kept only after a scale was obtained, so a failed attempt leaves the old table in
    // use and is repeated on the next call.
    if (key == tuning_key_ || !shared_.scale.try_get(scale)) return;

    tuning_ = tuning::build_table(key.system, key.root, scale.get());
    tuning_key_ = key;
    for (std::size_t note = 0; note < NOTE_COUNT; ++note)
        shared_.tuning_offsets[note].store(tuning_[note]);
}

void Engine::take_custom_tables() {
    // Read before the tables: if newer ones arrive meanwhile, the number kept here is out of date
    // and the next call fetches again.
    const std::uint64_t generation = shared_.tables_generation;
    if (generation == custom_generation_) return;

    bool took_all = true;
    // `&=` doesn't short-circuit, so every slot is tried even after one has failed.
    for (std::size_t k = 0; k < OSC_COUNT; ++k)
        took_all &= shared_.custom_tables[k].try_get(custom_tables_[k]);
    // After a partial success the old generation stays, which brings the next call back here. The
    // patch is rebuilt either way, since some tables may have changed.
    if (took_all) custom_generation_ = generation;
    patch_is_stale_ = true;
}

void Engine::update_patch() {
    // Must run for every chunk, ahead of the early return, because it advances the parameters.
    const bool moved = params_.step();
    const float host_tempo = shared_.host_tempo.load();
    // A host tempo of 0 or less counts as none, and the tempo parameter applies.
    const float tempo = host_tempo > 0 ? host_tempo : p_[param::tempo];
    if (!moved && tempo == tempo_ && !patch_is_stale_) return;

    tempo_ = tempo;
    patch_ = Patch(p_, {custom_tables_[0].get(), custom_tables_[1].get(), custom_tables_[2].get()},
                   tempo_, sample_rate_);
    patch_is_stale_ = false;
}

// Both spans must be equally long, as only the length of `left` is consulted. All waiting events
// are handled before the first chunk, so they take effect at the start of the slice.
void Engine::process(std::span<float> left, std::span<float> right) noexcept {
    const Clock::time_point start = Clock::now();
    catch_up();
    while (const std::optional<Event> event = shared_.events.try_receive()) handle_event(*event);
    params_.set_targets(shared_.snapshot());

    for (std::size_t done = 0; done < left.size(); done += CHUNK_FRAMES) {
        // A slice of 40 frames becomes chunks of 16, 16 and 8.
        Chunk chunk{.frames = std::min(CHUNK_FRAMES, left.size() - done)};
        render_chunk(chunk);
        std::copy_n(chunk.left.begin(), chunk.frames, &left[done]);
        std::copy_n(chunk.right.begin(), chunk.frames, &right[done]);
        write_scope(chunk, shared_.scope);
    }

    raise_peak(shared_.peak[0], left);
    raise_peak(shared_.peak[1], right);
    publish(start, left.size());
}

// The patch is brought up to date before anything sounds, and the effects run last, on what all
// three sources have left in the chunk.
void Engine::render_chunk(Chunk& chunk) {
    update_patch();
    run_arp(chunk.frames);
    synth_.render(patch_, performance_, chunk);
    piano_.render(chunk, piano_params());
    sampler_.render(chunk, sampler_params());
    effects_.process(chunk, p_, tempo_);
}

void Engine::publish(Clock::time_point start, std::size_t frames) {
    shared_.active_voices.store(synth_.active_voices() + piano_.active_voices() +
                                sampler_.active_voices());
    shared_.mod_wheel.store(performance_.mod_wheel);
    shared_.pitch_bend.store(performance_.pitch_bend);
    shared_.arp_step.store(arp_.pattern_pos());
    shared_.arp_length.store(arp_on_ ? arp_.pattern_len() : 0);
    synth_.publish(patch_, shared_);
    shared_.comp_gain_db.store(effects_.comp_gain_db());
    for (std::size_t band = 0; band < OTT_BAND_COUNT; ++band)
        shared_.ott_gain_db[band].store(effects_.ott_gain_db()[band]);

    // `start` was taken before catching up, so the time covers events and rendering too. For
    // example, 2 ms spent on 480 frames at 48 kHz, which last 10 ms, is a load of 0.2.
    const float spent = std::chrono::duration<float>(Clock::now() - start).count();
    const float available =
        std::max(static_cast<float>(frames) / sample_rate_, SHORTEST_SLICE_SECONDS);
    const float load = shared_.cpu_load.load();
    shared_.cpu_load.store(load + (spent / available - load) * LOAD_SMOOTHING);
}

} // namespace tavrin
