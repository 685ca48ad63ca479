#include "ui_state/install_files.h"

#include "dsp/tuning/scala.h"
#include "dsp/wavetable/import.h"
#include "shared/shared.h"

namespace tavrin {
namespace {

bool install_scale(const Path& path, Shared& shared) {
    Result<Scale> scale = load_scl(path);
    if (scale) shared.set_scala(std::make_shared<const Scale>(std::move(*scale)));
    return scale.has_value();
}

bool install_wavetable(const Path& path, std::size_t osc, Shared& shared) {
    const auto installed = shared.custom_tables[osc].get();
    if (installed && installed->file == path) return true;

    const auto table = load_wav(path);
    if (table) shared.set_custom_wavetable(osc, *table);
    return table.has_value();
}

} // namespace

InstalledFiles install_files(const UiState& state, Shared& shared) {
    InstalledFiles installed{.scala = state.scala && install_scale(*state.scala, shared)};
    for (std::size_t osc = 0; osc < OSC_COUNT; ++osc)
        if (const std::optional<Path>& path = state.wavetables[osc])
            installed.wavetables[osc] = install_wavetable(*path, osc, shared);
    return installed;
}

} // namespace tavrin
