#pragma once

#include "dsp/core/note_list.h"
#include "dsp/synth/voice_group.h"
#include "dsp/tuning/tuning.h"
#include "params/limits.h"

namespace tavrin {

struct Shared;

/// The subtractive synthesizer: sixteen voices, the rules by which notes get one, and the two
/// free-running LFOs.
class Synth {
public:
    static constexpr std::size_t VOICE_COUNT = SYNTH_VOICES;

    /// `p` and `tuning` are the engine's, which keeps them current.
    Synth(const ParamValues& p, const tuning::Table& tuning, float sample_rate);

    void note_on(Note note, float velocity);
    void note_off(Note note);
    void set_sustain(bool down);
    void release_all();

    /// As when it was made: every voice still, with its random generators, LFOs and filters as
    /// they began, the pedal up, and the free-running LFOs at their start. Allocates nothing.
    void reset();

    /// In Mono and Legato the voice falls back to an earlier key that is still down. These two
    /// strike keys from that list.
    void forget_key(Note note) { mono_stack_.remove(note); }
    void forget_keys() { mono_stack_.clear(); }

    /// Adds the voices to the chunk.
    void render(const Patch& patch, const Performance& performance, Chunk& chunk);

    std::size_t active_voices() const;

    /// Shows the editor the modulation, LFOs, envelopes and cutoff of the newest voice.
    void publish(const Patch& patch, Shared& shared) const;

private:
    static constexpr std::uint32_t RANDOM_SEED = 12345;

    /// The free-running LFOs as they start.
    static std::array<LfoState, LFO_COUNT> free_lfos() { return {LfoState(17), LfoState(31)}; }

    bool is_poly() const { return p_.choice<VoiceMode>(param::voice_mode) == VoiceMode::Poly; }
    bool glides() const;
    std::size_t voice_limit() const { return is_poly() ? p_.index(param::voices) : 1; }
    VoiceGroup& group_of(std::size_t voice) { return groups_[voice / LANES]; }
    const VoiceGroup& group_of(std::size_t voice) const { return groups_[voice / LANES]; }

    std::size_t choose_voice(Note note) const;
    void start_voice(std::size_t index, Note note, float velocity);
    void retarget(Voice& voice, Note note) const;
    void key_up(std::size_t index);
    void release(std::size_t index);

    void advance_voices(const ChunkContext& context);
    std::optional<std::size_t> newest_voice() const;

    const ParamValues& p_;
    const tuning::Table& tuning_;
    float sample_rate_;

    std::vector<Voice> voices_;
    std::array<VoiceGroup, VOICE_COUNT / LANES> groups_;
    NoteList mono_stack_; ///< The oldest key first.
    std::uint64_t voice_counter_ = 0;
    std::optional<float> last_pitch_; ///< Where a new voice glides from.
    bool sustain_ = false;
    Xorshift32 rng_{RANDOM_SEED}; ///< For the Random source

    std::array<LfoState, LFO_COUNT> lfos_ = free_lfos();
};

} // namespace tavrin
