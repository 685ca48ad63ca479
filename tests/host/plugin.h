#pragma once

#include "host/editor.h"
#include "host/message.h"
#include "params/values.h"
#include "support/setting.h"
#include "util/files.h"

#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tavrin::host {

struct Parameter {
    std::uint32_t id;
    std::string name;
    std::string group; ///< Levels are separated by "/".
    int steps;         ///< One less than the number of values; 0 if continuous.
    double default_normalized;
    bool automatable;
};

/// One step of a parameter change that the plug-in made.
struct Gesture {
    enum class Kind : std::uint8_t { Begin, Set, End };

    Kind kind;
    std::uint32_t id;
    double normalized = 0;
};

struct Stereo {
    std::vector<float> left;
    std::vector<float> right;

    /// The largest magnitude in either channel from a frame on; NaN if any sample there is NaN.
    float peak(std::size_t from = 0) const;

    bool operator==(const Stereo&) const = default;
};

/// One instance of a built plug-in, as a host sees it through either interface. Values are on the
/// host's 0..1 scale unless called plain. A plug-in that misbehaves makes a call throw.
class Plugin {
public:
    static constexpr std::size_t ALL_AT_ONCE = std::numeric_limits<int>::max();

    /// The most messages in a block, and gestures not yet taken, that need no allocation.
    static constexpr std::size_t RESERVED_MESSAGES = 1024;

    /// Opens a ".clap" file or a ".vst3" bundle.
    static std::unique_ptr<Plugin> load(const Path& path);

    virtual ~Plugin() = default;

    /// Activates and starts processing, after ending any earlier activation.
    virtual void activate(double sample_rate, std::size_t max_frames) = 0;
    virtual void deactivate() = 0;
    /// CLAP's reset; VST3 has none, and restarts processing instead.
    virtual void reset() = 0;
    /// Stops processing and starts it again, as a host does when it stops and starts playing.
    virtual void restart_processing() = 0;

    /// One block. The messages are in time order.
    virtual void process(std::span<float> left, std::span<float> right,
                         std::span<const Message> messages) = 0;

    /// Those that are not hidden, which makes them the rows of `PARAMS`.
    const std::vector<Parameter>& parameters() const { return parameters_; }
    std::uint32_t id_of(ParamId row) const { return parameters_.at(row).id; }

    virtual double value(std::uint32_t id) = 0;
    /// As from the host's own controls, between blocks.
    virtual void set_value(std::uint32_t id, double normalized) = 0;
    virtual std::optional<std::string> to_text(std::uint32_t id, double normalized) = 0;
    virtual std::optional<double> from_text(std::uint32_t id, const std::string& text) = 0;

    /// The gestures since the last call, those that wait for a flush included.
    virtual std::vector<Gesture> take_gestures() = 0;

    /// The streams move at most `bytes_per_call` at a time.
    virtual std::string save_state(std::size_t bytes_per_call = ALL_AT_ONCE) = 0;
    virtual bool load_state(std::string_view state, std::size_t bytes_per_call = ALL_AT_ONCE) = 0;

    virtual Editor& editor() = 0;

    /// Sets plain values exactly, by way of a state. That restarts an active engine.
    void load_values(const std::vector<test::Setting>& values,
                     const std::optional<std::string>& ui_state = {});
    void load_patch(const ParamValues& values, const std::optional<std::string>& ui_state = {});

    /// Processes block after block. The messages' frames count from the start of the first.
    Stereo render(std::size_t frames, std::span<const Message> messages = {},
                  std::size_t block_frames = 256);
    Stereo render(std::size_t frames, std::initializer_list<Message> messages,
                  std::size_t block_frames = 256) {
        return render(frames, std::span(messages), block_frames);
    }

    /// Sent with every block.
    std::optional<double> tempo;

protected:
    std::vector<Parameter> parameters_;
};

} // namespace tavrin::host
