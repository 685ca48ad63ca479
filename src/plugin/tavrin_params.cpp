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

void TavrinParams::publish(ParamId row) const {
    // The main and the audio thread may both be here. Whichever writes last looks again, so that
    // an older value is never left on top of a newer one.
    float value = 0;
    do {
        value = plain(row);
        shared_.values[row].exchange(value);
    } while (value != plain(row));
}

void TavrinParams::overwrite_shared() const {
    for (const ParamInfo& info : PARAMS) publish(info.row);
}

std::optional<float> TavrinParams::unreported_edit(ParamId row) {
    const unsigned ended = host_changes_ended_;
    const float value = PARAMS[row].limit(shared_.values[row].load());
    if (value == plain(row)) return std::nullopt;

    // Automation caught halfway looks like an edit, and reporting it would overwrite the user's
    // recording. A real edit is still there next time. (Adding 0, unlike a load, cannot be moved
    // ahead of the two reads above.)
    if (host_changes_begun_.fetch_add(0) != ended) return std::nullopt;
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
