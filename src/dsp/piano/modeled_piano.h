#pragma once

#include "dsp/core/chunk.h"
#include "dsp/core/xorshift.h"
#include "dsp/piano/piano_params.h"
#include "dsp/piano/soundboard.h"
#include "dsp/piano/string_bank.h"
#include "dsp/piano/voice.h"
#include "params/limits.h"
#include "util/huge_pages.h"

#include <boost/container/static_vector.hpp>

#include <vector>

namespace tavrin {

/// A piano computed from its physics: hammers, strings, dampers and a soundboard. Only
/// construction allocates, and only strings that sound cost time.
class ModeledPiano {
public:
    static constexpr std::size_t VOICE_COUNT = MODELED_PIANO_VOICES;

    explicit ModeledPiano(float sample_rate);
    ModeledPiano(const ModeledPiano&) = delete;
    ModeledPiano& operator=(const ModeledPiano&) = delete;

    /// `tune` is the note's distance from equal temperament, in semitones.
    void note_on(Note note, const PianoParams& params, float velocity, float tune);
    void note_off(Note note, const PianoParams& params);
    void set_sustain(bool down, const PianoParams& params);

    /// Lifts the pedal and every key, and stops even the strings that have no damper.
    void release_all(const PianoParams& params);

    /// As when it was made: every voice, string, hammer and the soundboard still, the pedal up.
    /// Allocates nothing.
    void reset();

    /// Adds to the chunk.
    void render(Chunk& chunk, const PianoParams& params);

    std::size_t active_voices() const;

private:
    /// Each range of keys with its own dispersion may leave one bank partly empty.
    static constexpr std::size_t MAX_BANKS =
        VOICE_COUNT * PVoice::MAX_STRINGS / LANES + Dispersion::RANGES;
    static constexpr std::uint32_t NOISE_SEED = 0xBEEF1234;

    PVoice& choose_voice(Note note);
    void pack();
    void unpack();
    void follow_bend(const PianoParams& params);
    Soundboard::Input mix(std::size_t frames) const;
    void free_silent_voices(std::size_t frames);

    float sample_rate_;
    HugePageArena arena_{4 << 20}; ///< The strings and hammers take 3.7 MB.
    std::vector<PVoice> voices_;
    Soundboard board_;
    Xorshift32 rng_{NOISE_SEED}; ///< For the action's thump
    bool sustain_ = false;
    bool sounding_ = false; ///< A voice is active, or the soundboard still rings.

    // The active voices, and their strings packed into lanes. Whatever changes either unpacks
    // them first, and the next chunk packs them again.
    boost::container::static_vector<PVoice*, VOICE_COUNT> packed_;
    boost::container::static_vector<StringBank, MAX_BANKS> banks_;
};

} // namespace tavrin
