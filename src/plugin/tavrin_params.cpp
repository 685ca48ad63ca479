#include "plugin/tavrin_params.h"

#include "plugin/host_params.h"
#include "shared/shared.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavrin {

TavrinParams::TavrinParams(Shared& shared, GestureSender send_gesture)
    : shared_(shared), send_gesture_(std::move(send_gesture)) {
    for (const ParamInfo& info : PARAMS) values_[info.row].store(info.default_value);
}

double TavrinParams::normalized(ParamId row) const {
    return to_host_norm(row, static_cast<double>(plain(row)));
}

void TavrinParams::set_normalized(ParamId row, double norm) {
    if (std::isnan(norm)) return;
    norm = std::clamp(norm, 0.0, 1.0);
    if (static_cast<float>(norm) == static_cast<float>(normalized(row))) return;
    set_plain(row, from_host_norm(row, norm));
}

void TavrinParams::set_plain(ParamId row, float value) {
    ++host_changes_begun_;
    if (values_[row].exchange(value) != value) publish(row);
    ++host_changes_ended_;
}

// The host may set a row on two threads at once: VST3 hosts set it through the controller on their
// main thread and through the processor on their audio thread. Each then publishes, and `Shared`
// must be left with the value that was set last.
//
// Every operation on `values_`, and the store into `Shared` here, is sequentially consistent. So
// all of them lie in one total order S that agrees with each thread's program order and with the
// order in which each cell is modified, and such a load never reads a value older than the last
// such store to its cell before it in S ([atomics.order]). Take the store into `Shared` that is
// last in S. Its thread then loaded `values_` again and found the value that it had stored. A row
// set after that load would be published by its own thread with a store later in S still, and
// there is none (a set that changes nothing publishes nothing, and leaves nothing to publish); so
// the load read the value set last, and that is what was stored. With relaxed operations the load
// could miss a value set on another thread just before, and both threads would stop.
void TavrinParams::publish(ParamId row) const {
    float value = 0;
    do {
        value = plain(row);
        shared_.values[row].store_in_order(value);
    } while (value != plain(row));
}

void TavrinParams::overwrite_shared() const {
    for (const ParamInfo& info : PARAMS) publish(info.row);
}

// Automation caught halfway, with `values_` set and `Shared` not yet, looks like an edit, and
// reporting it would overwrite the user's recording. So every change of `values_` is counted as
// begun before it is made, and as ended once it has been published.
//
// The four loads here are sequentially consistent too, and lie in S in program order. The counts
// grow only by read-modify-writes, so each load finds the number of increments before it in S,
// and equal counts mean that every change begun before the last load had ended before the first.
// That includes the change that set the value v loaded from `values_`: v had been published. It
// includes the publisher whose store the load from `Shared` found, which is the last store into
// `Shared` before that load, so no earlier than the one that published v. After it the publisher
// found in `values_` what it had stored, and that can only be v, as nothing was set between v and
// the load of it. So a difference is the editor's: it stored into `Shared` on this thread after
// them all. A real edit that a change in flight hides is still there next time.
std::optional<float> TavrinParams::unreported_edit(ParamId row) {
    const unsigned ended = host_changes_ended_.load();
    const float value = PARAMS[row].limit(shared_.values[row].load_in_order());
    if (value == plain(row)) return std::nullopt;
    if (host_changes_begun_.load() != ended) return std::nullopt;
    return value;
}

void TavrinParams::report_edit(ParamId row, float value) {
    set_plain(row, PARAMS[row].limit(value)); // publishes too, should the host have come between
    send_gesture_(row);
}

std::optional<std::string> TavrinParams::take_restored_ui_state() {
    const std::scoped_lock lock(ui_state_mutex_);
    if (!std::exchange(ui_state_restored_, false)) return std::nullopt;
    return ui_state_;
}

void TavrinParams::set_ui_state(std::string text) {
    const std::scoped_lock lock(ui_state_mutex_);
    if (!ui_state_restored_) ui_state_ = std::move(text);
}

std::string TavrinParams::ui_state() const {
    const std::scoped_lock lock(ui_state_mutex_);
    return ui_state_;
}

HostState TavrinParams::save() const {
    HostState state{.ui_state = ui_state()};
    for (const ParamInfo& info : PARAMS) state.params[info.row] = plain(info.row);
    return state;
}

void TavrinParams::restore(const HostState& state) {
    if (state.ui_state) {
        const std::scoped_lock lock(ui_state_mutex_);
        ui_state_ = *state.ui_state;
        ui_state_restored_ = true;
    }
    for (const ParamInfo& info : PARAMS)
        if (state.params[info.row]) set_plain(info.row, *state.params[info.row]);
}

} // namespace tavrin
