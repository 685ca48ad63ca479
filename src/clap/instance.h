#pragma once

#include "clap/gesture_queue.h"
#include "plugin/tavrin_plugin.h"
#include "plugin/thread_check.h"

#include <clap/ext/params.h>
#include <clap/plugin.h>

#include <optional>

namespace tavrin::clap {

/// A `TavrinPlugin` with its ties to a CLAP host, which deletes it through `record.destroy`.
struct Instance {
    Instance(const clap_plugin_descriptor& descriptor, const clap_host& owner);

    static Instance& of(const clap_plugin* record) {
        return *static_cast<Instance*>(record->plugin_data);
    }

    /// Null if the host lacks it. A host may not be asked before `record.init`.
    template <class Extension>
    const Extension* host_extension(const char* id) const {
        return static_cast<const Extension*>(host.get_extension(&host, id));
    }

    const clap_plugin record;
    const clap_host& host;
    const clap_host_params* host_params = nullptr;
    [[no_unique_address]] ThreadCheck threads; ///< From `record.init`; empty in a release build.
    std::optional<clap_id> frame_timer; ///< While the editor is open. 0 is an id like any other.
    GestureQueue gestures;
    TavrinPlugin plugin;
};

} // namespace tavrin::clap
