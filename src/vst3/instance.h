#pragma once

#include "plugin/tavrin_plugin.h"
#include "plugin/thread_check.h"
#include "vst3/object.h"

#include <travesty/edit_controller.h>

#include <atomic>

namespace tavrin::vst3 {

/// A `TavrinPlugin` with its ties to a VST3 host: component and edit controller in one.
struct Instance final : Object {
    Instance();

    static Instance& of(void* self) { return Object::of<Instance>(self); }

    HostRef<v3_component_handler> handler;
    /// The rate that the host last set up processing at, for the next activation; 0 until it
    /// does. Hosts may activate on another thread than the one that set it up.
    std::atomic<double> setup_rate = 0;
    /// Empty in a release build. A host of this interface cannot say which thread is which.
    [[no_unique_address]] ThreadCheck threads;
    TavrinPlugin plugin;
};

/// Shared by the component and the controller. A host may call it through both, or twice.
inline constexpr v3_plugin_base PLUGIN_BASE{
    // The first call that a host must make on its main thread.
    .initialize = [](void* self, v3_funknown**) -> v3_result {
        Instance::of(self).threads.take_main_thread();
        return V3_OK;
    },
    .terminate = [](void* self) -> v3_result {
        Instance::of(self).handler.reset();
        return V3_OK;
    },
};

} // namespace tavrin::vst3
