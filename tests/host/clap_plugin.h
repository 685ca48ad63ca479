#pragma once

#include "host/clap_editor.h"
#include "host/library.h"
#include "host/plugin.h"

#include <clap/entry.h>
#include <clap/ext/params.h>
#include <clap/plugin.h>

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace tavrin::host {

/// What the test host does beyond what every host does.
struct ClapHostOptions {
    /// Offers "clap.thread-check". Its main thread is the one that makes the `ClapPlugin`, and
    /// every other is an audio thread.
    bool checks_threads = false;

    /// Makes the instance on a thread of its own, as CLAP lets a host, and only initialises it
    /// on the main thread.
    bool makes_elsewhere = false;
};

class ClapPlugin final : public Plugin {
public:
    union Event {
        clap_event_header header;
        clap_event_note note;
        clap_event_midi midi;
        clap_event_param_value change;
        clap_event_transport transport;
    };

    explicit ClapPlugin(const Path& path, ClapHostOptions options = {});
    ~ClapPlugin() override;

    void activate(double sample_rate, std::size_t max_frames) override;
    void deactivate() override;
    void reset() override;
    void restart_processing() override;
    void process(std::span<float> left, std::span<float> right,
                 std::span<const Message> messages) override;

    double value(std::uint32_t id) override;
    void set_value(std::uint32_t id, double normalized) override;
    std::optional<std::string> to_text(std::uint32_t id, double normalized) override;
    std::optional<double> from_text(std::uint32_t id, const std::string& text) override;
    std::vector<Gesture> take_gestures() override;

    std::string save_state(std::size_t bytes_per_call = ALL_AT_ONCE) override;
    bool load_state(std::string_view state, std::size_t bytes_per_call = ALL_AT_ONCE) override;

    ClapEditor& editor() override { return editor_; }

    // For what only CLAP has.

    const clap_plugin* record() const { return plugin_; }

    template <class Extension>
    const Extension& extension(const char* id) const {
        const void* const found = plugin_->get_extension(plugin_, id);
        require(found != nullptr, id);
        return *static_cast<const Extension*>(found);
    }

    Event to_event(const Message& message) const;
    clap_process_status process_events(std::span<float> left, std::span<float> right,
                                       std::span<const Event> events);

    /// How often the plug-in has asked for its parameters to be read again, and not been refused.
    int rescans() const { return rescans_; }

    /// The host's own copy of a plain value, as hosts keep one: read when the parameters are
    /// listed and at each rescan of values, and followed through every change that it hears of.
    double copied_value(std::uint32_t id) const { return copies_.at(id).load(); }

    /// The ids of the host's extensions that the plug-in has asked for.
    std::set<std::string> asked_extensions() const;

private:
    static const void* host_extension(const clap_host* host, const char* id);
    static bool receive(const clap_output_events* list, const clap_event_header* header);

    bool is_main_thread() const { return std::this_thread::get_id() == main_thread_; }
    /// Reads again what the flags say has changed, as CLAP has a host do, unless a strict host
    /// would refuse the rescan.
    void rescan(clap_param_rescan_flags flags);
    /// Why a strict host would refuse a rescan with these flags now; null if it would not.
    const char* rescan_refusal(clap_param_rescan_flags flags) const;
    void refuse(const char* why);
    void raise_refusal();
    /// Deactivates, if active, without raising a refusal: the destructor must not throw.
    void end_activation();
    void list_parameters();
    void copy_values();
    void copy(std::uint32_t id, double value);
    void flush(std::span<const Event> events);
    const clap_param_info* find_info(std::uint32_t id) const;
    double to_normalized(std::uint32_t id, double value) const;
    double from_normalized(std::uint32_t id, double normalized) const;

    const ClapHostOptions options_;
    const std::thread::id main_thread_ = std::this_thread::get_id();
    Library library_;
    const clap_plugin_entry& entry_;
    clap_host host_;
    const clap_output_events output_{.ctx = this, .try_push = receive};
    const clap_plugin* plugin_ = nullptr;
    const clap_plugin_params* params_ = nullptr;
    ClapEditor editor_{*this};

    std::vector<clap_param_info> infos_;
    std::vector<Event> events_;
    std::vector<Gesture> gestures_;
    bool active_ = false;
    bool flush_requested_ = false;
    int rescans_ = 0;
    /// Made whole as the parameters are listed. Changes come on the audio thread too.
    std::map<std::uint32_t, std::atomic<double>> copies_;

    mutable std::mutex asked_mutex_; ///< The plug-in may ask on any thread.
    std::set<std::string> asked_;

    /// The reason for the first request that a strict host would have refused. Nothing may be
    /// thrown through the plug-in, so the host's next call that changes the plug-in throws it on
    /// its way out. Atomic, as a request may come on the wrong thread, and the audio thread's
    /// tests watch the host's calls whole for a lock.
    std::atomic<const char*> refusal_ = nullptr;
};

} // namespace tavrin::host
