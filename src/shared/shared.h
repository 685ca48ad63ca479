#pragma once

#include "params/sections.h"
#include "params/values.h"
#include "shared/bank_channel.h"
#include "shared/env_stage.h"
#include "shared/event_channel.h"
#include "shared/param_cell.h"
#include "shared/relaxed.h"
#include "shared/scope_ring.h"
#include "shared/slot.h"

#include <array>
#include <atomic>
#include <cstdint>

namespace tavrin {

struct Scale;
struct Wavetable;

struct EnvelopeDisplay {
    Relaxed<EnvStage> stage;
    Relaxed<float> level;
};

/// Where the threads of one instance meet. It outlives the engine, the editor and the player.
/// Every cell stands alone: nothing may rely on two of them changing together.
struct Shared {
    Shared();

    /// Sets a row from the editor's 0..1 scale.
    void set_norm(ParamId row, float norm) { values[row].store(PARAMS[row].from_norm(norm)); }

    /// Sets a row to the nearest plain value that it can take.
    void set_plain(ParamId row, float value) { values[row].store(PARAMS[row].limit(value)); }

    /// Sets a stepped row to an enumerator, or to a position in its list.
    template <class Choice>
    void set_choice(ParamId row, Choice choice) {
        set_plain(row, static_cast<float>(choice));
    }

    /// Readings of one stepped row, as `ParamValues` has them.
    std::size_t index(ParamId row) const { return step_index(row, values[row].load()); }
    bool is_on(ParamId row) const { return index(row) != 0; }
    template <class Choice>
    Choice choice(ParamId row) const {
        return static_cast<Choice>(index(row));
    }

    /// All of `values` as they are now.
    ParamValues snapshot() const;

    /// Keeps `keys` true to an event on its way to the engine.
    void track_keys(const Event& event);

    // These three may wait and free memory, so no block calls them; an activation at a new rate
    // does, on whichever thread it comes.
    void set_scala(std::shared_ptr<const Scale> new_scale);
    void set_custom_wavetable(std::size_t osc, std::shared_ptr<const Wavetable> table);
    /// Frees the replaced banks, wavetables and scales that the engine has let go of.
    void collect_garbage();

    // To the engine
    std::array<ParamCell, PARAM_COUNT> values;  ///< Plain, and always within their rows.
    std::array<Relaxed<bool>, NOTE_COUNT> keys; ///< Which keys are down.
    Relaxed<float> host_tempo;                  ///< BPM; 0 when the host gives none.
    EventChannel events;
    BankChannel banks;
    std::array<Slot<Wavetable>, OSC_COUNT> custom_tables;
    std::atomic<std::uint64_t> tables_generation = 0; ///< Counts changes of `custom_tables`.
    Slot<Scale> scale;
    std::atomic<std::uint64_t> scale_generation = 0; ///< Counts changes of `scale`.

    // From the engine, for display
    ScopeRing scope;
    Relaxed<float> sample_rate{48000};
    Relaxed<float> cpu_load;            ///< Render time over real time, smoothed.
    std::array<Relaxed<float>, 2> peak; ///< Raised by the engine, zeroed by the editor.
    Relaxed<std::size_t> active_voices;
    Relaxed<float> mod_wheel;
    Relaxed<float> pitch_bend;
    std::array<Relaxed<float>, NOTE_COUNT> tuning_offsets; ///< Semitones from equal temperament.
    Relaxed<std::size_t> arp_step;
    Relaxed<std::size_t> arp_length; ///< 0 while the arpeggiator is off or idle.
    Relaxed<float> comp_gain_db;
    std::array<Relaxed<float>, OTT_BAND_COUNT> ott_gain_db; ///< Low, mid, high.

    // From the engine, of the newest synth voice
    Relaxed<float> cutoff_hz{1000};
    std::array<Relaxed<float>, MOD_DEST_COUNT> mod_amounts;
    std::array<Relaxed<float>, LFO_COUNT> lfo_phase;
    std::array<Relaxed<float>, LFO_COUNT> lfo_value;
    std::array<EnvelopeDisplay, ENV_COUNT> envelopes;
};

} // namespace tavrin
