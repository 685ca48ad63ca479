#pragma once

#include "dsp/piano/hammer.h"
#include "dsp/piano/piano_params.h"
#include "dsp/piano/piano_string.h"
#include "shared/event.h"

#include <array>
#include <cmath>
#include <span>

namespace tavrin {

/// What a voice of the modelled piano knows besides its hammer and strings.
struct PVoiceState {
    static constexpr std::size_t MAX_STRINGS = 3;

    ChunkBuffer sound{}; ///< The output of the chunk being rendered.
    bool active = false;
    bool held = false;      ///< The key is down.
    bool sustained = false; ///< The key is up, and the pedal keeps the damper off.
    Note note = 0;
    float level = 0; ///< Follows the peaks of the output.
    float pan_l = 0, pan_r = 0;
    float bend = 0; ///< Semitones; what the strings are tuned for.
    float tune = 0; ///< Semitones from equal temperament.
    std::size_t silent_frames = 0;
    std::size_t string_count = 1;
    std::array<float, MAX_STRINGS> detune{}; ///< Cents.
};

/// One key of the modelled piano while it sounds: a hammer and up to three strings.
struct PVoice : PVoiceState {
    static constexpr float NEGLIGIBLE_BEND = 0.0001F;
    static constexpr float SILENT_LEVEL = 0.00002F;
    static constexpr std::size_t MAX_SILENT_FRAMES = 2048;

    explicit PVoice(std::pmr::memory_resource* memory)
        : hammer(memory), strings{PString(memory), PString(memory), PString(memory)} {}

    /// As when it was made. Allocates nothing.
    void reset() {
        static_cast<PVoiceState&>(*this) = {};
        hammer.reset();
        for (PString& string : strings) string.silence();
    }

    /// Striking the key that already sounds adds to what its strings are doing.
    void start(Note key, const PianoParams& params, float velocity, float offset,
               float sample_rate);

    /// True if the strings are tuned for another pitch bend than this.
    bool is_bent_away(const PianoParams& params) const {
        return std::abs(bend - params.bend) > NEGLIGIBLE_BEND;
    }
    void retune(const PianoParams& params, float sample_rate);

    /// Lowers the damper, if this key has one.
    void damp(const PianoParams& params);

    /// Becomes inactive once `level` has been inaudible for long enough.
    void count_silence(std::size_t frames) {
        silent_frames = level < SILENT_LEVEL ? silent_frames + frames : 0;
        if (silent_frames > MAX_SILENT_FRAMES) active = false;
    }

    std::span<PString> sounding_strings() { return {strings.data(), string_count}; }

    Hammer hammer;
    std::array<PString, MAX_STRINGS> strings;
};

} // namespace tavrin
