/*
 * Puts a plugin from a VST3 bundle behind the host's common Plugin interface. Audio, parameters,
 * state and the editor go through the overrides, while three accessors hand out the SDK interfaces
 * as plain references. Those references stay tied to the pointers held here, so a caller must not
 * use them after this object is gone.
 */
#pragma once

#include "host/plugin.h"
#include "host/vst3_editor.h"
#include "host/vst3_module.h"

#include <pluginterfaces/vst/ivstaudioprocessor.h>

namespace tavrin::host {

class Vst3Plugin final : public Plugin {
public:
    explicit Vst3Plugin(const Path& bundle);
    ~Vst3Plugin() override;

    void activate(double sample_rate, std::size_t max_frames) override;
    void deactivate() override;
    void reset() override;
    void restart_processing() override;

    /// Empty channels are sent as a call without buffers.
    void process(std::span<float> left, std::span<float> right,
                 std::span<const Message> messages) override;

    double value(std::uint32_t id) override;
    void set_value(std::uint32_t id, double normalized) override;
    std::optional<std::string> to_text(std::uint32_t id, double normalized) override;
    std::optional<double> from_text(std::uint32_t id, const std::string& text) override;
    std::vector<Gesture> take_gestures() override;

    std::string save_state(std::size_t bytes_per_call = ALL_AT_ONCE) override;
    bool load_state(std::string_view state, std::size_t bytes_per_call = ALL_AT_ONCE) override;

    Editor& editor() override { return editor_; }

    // For what only VST3 has.
    sdk::IComponent& component() { return *component_; }
    sdk::IAudioProcessor& processor() { return *processor_; }
    sdk::IEditController& controller() { return *controller_; }

private:
    void list_parameters();
    void enqueue(const Message& message);
    void enqueue_midi(std::size_t frame, const Midi& midi);

    // Declared first and so destroyed last: the SDK pointers below are released while the module
    // object still exists.
    Vst3Module module_;
    Vst3Handler handler_;
    Vst3Events events_;
    Vst3Changes changes_;
    sdk::IPtr<sdk::IComponent> component_;
    sdk::IPtr<sdk::IAudioProcessor> processor_;
    sdk::IPtr<sdk::IEditController> controller_;
    sdk::IPtr<sdk::IMidiMapping> midi_mapping_;
    // Members are initialized in declaration order, so controller_ has to be set in the
    // constructor's initializer list; its body would run too late for this dereference.
    Vst3Editor editor_{*controller_};
    bool active_ = false;
};

} // namespace tavrin::host
