#include "shared/shared.h"

namespace tavrin {

Shared::Shared() {
    for (const ParamInfo& info : PARAMS) values[info.row].store(info.default_value);
}

ParamValues Shared::snapshot() const {
    ParamValues copy{};
    for (std::size_t row = 0; row < PARAM_COUNT; ++row) copy[row] = values[row].load();
    return copy;
}

void Shared::track_keys(const Event& event) {
    using enum Event::Tag;
    if (event.tag == AllNotesOff) {
        for (Relaxed<bool>& key : keys) key.store(false);
    } else if ((event.tag == NoteOn || event.tag == NoteOff) && event.note < NOTE_COUNT) {
        keys[event.note].store(event.tag == NoteOn && event.value > 0);
    }
}

void Shared::set_scala(std::shared_ptr<const Scale> new_scale) {
    scale.set(std::move(new_scale));
    ++scale_generation;
}

void Shared::set_custom_wavetable(std::size_t osc, std::shared_ptr<const Wavetable> table) {
    if (osc >= OSC_COUNT) return;
    custom_tables[osc].set(std::move(table));
    ++tables_generation;
}

void Shared::collect_garbage() {
    banks.collect();
    scale.collect();
    for (Slot<Wavetable>& slot : custom_tables) slot.collect();
}

} // namespace tavrin
