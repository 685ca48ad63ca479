#pragma once

#include "plugin/host_state.h"

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace tavrin {

struct Shared;

/// The parameters as the host knows them, and the editor's text that is saved with them.
///
/// A value from the host goes on into `Shared.values` only when it changes. So a value that the
/// editor has put there stays until the editor reports it, or the host really moves the row.
class TavrinParams {
public:
    /// Sends the host one gesture (begin, set, end) with the row's present value.
    using GestureSender = std::function<void(ParamId)>;

    /// On any thread, as the instance is made.
    TavrinParams(Shared& shared, GestureSender send_gesture);

    // On any thread: these neither wait nor allocate.

    float plain(ParamId row) const { return values_[row].load(); }
    double normalized(ParamId row) const;

    /// Takes a value on the host's 0..1 scale. NaN is ignored. So is the echo of the present
    /// value, which would otherwise come back from the host's floats a few bits off.
    void set_normalized(ParamId row, double norm);

    /// Makes all of `Shared.values` the host's.
    void overwrite_shared() const;

    // On the host's main thread, for the editor.

    /// The row's value in `Shared.values`, if the editor has put it there and not yet reported it.
    std::optional<float> unreported_edit(ParamId row);

    /// Tells the host of a value that the editor has put into `Shared.values`.
    void report_edit(ParamId row, float value);

    /// The text that the host has restored since the last call, if it has.
    std::optional<std::string> take_restored_ui_state();

    /// Ignored while a restored text waits to be taken: the editor's choices are older than it.
    void set_ui_state(std::string text);

    // On any thread but the host's audio thread: these wait for a lock, and allocate.

    std::string ui_state() const;
    HostState save() const;
    void restore(const HostState& state);

private:
    void set_plain(ParamId row, float value);
    void publish(ParamId row) const;

    Shared& shared_;
    GestureSender send_gesture_;

    // Every operation on these is sequentially consistent: `publish` and `unreported_edit` reason
    // from the one order of them all.
    std::array<std::atomic<float>, PARAM_COUNT> values_;
    /// They differ while a value of the host's is in `values_` but perhaps not yet in `Shared`.
    std::atomic<unsigned> host_changes_begun_ = 0;
    std::atomic<unsigned> host_changes_ended_ = 0;

    mutable std::mutex ui_state_mutex_;
    std::string ui_state_;
    bool ui_state_restored_ = false;
};

} // namespace tavrin
