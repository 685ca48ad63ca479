#pragma once

#include <clap/plugin.h>

namespace tavrin::clap {

/// The audio thread's entry.
clap_process_status process(const clap_plugin* record, const clap_process* call);

} // namespace tavrin::clap
