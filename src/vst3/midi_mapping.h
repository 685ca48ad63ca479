#pragma once

#include "plugin/host_events.h"
#include "plugin/host_params.h"

#include <travesty/edit_controller.h>

#include <array>

// VST3 has no MIDI controller events. The host asks which parameter stands for a controller on a
// channel, and then sends the messages as changes of that parameter.

namespace tavrin::vst3 {

inline constexpr int MIDI_CHANNELS = 16;
inline constexpr std::array MAPPED_CONTROLS{Control::ModWheel,        Control::Sustain,
                                            Control::AllSoundOff,     Control::AllNotesOff,
                                            Control::ChannelPressure, Control::PitchBend};
inline constexpr std::size_t PROXY_COUNT = MIDI_CHANNELS * MAPPED_CONTROLS.size();

/// A hidden parameter that stands for one control on one channel. It holds no value.
struct Proxy {
    std::size_t index; ///< Below `PROXY_COUNT`.

    static std::optional<Proxy> find(HostId id);

    HostId id() const { return FIRST_SPARE_HOST_ID + static_cast<HostId>(index); }
    std::size_t channel() const { return index / MAPPED_CONTROLS.size(); }
    Control control() const { return MAPPED_CONTROLS[index % MAPPED_CONTROLS.size()]; }
    double resting_value() const { return control() == Control::PitchBend ? 0.5 : 0; }
    v3_param_info info() const;
};

extern const v3_midi_mapping_cpp MIDI_MAPPING;

} // namespace tavrin::vst3
