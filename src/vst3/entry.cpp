#include "plugin/guard.h"
#include "vst3/factory.h"

// The names are the host's. Linux hosts enter through the Module pair, macOS hosts through the
// bundle pair; there is nothing to set up for either.
// NOLINTBEGIN(readability-identifier-naming)
#pragma GCC visibility push(default)
extern "C" {

void* GetPluginFactory() {
    return tavrin::guarded<void*>(nullptr, tavrin::vst3::make_factory);
}

bool ModuleEntry(void*) {
    return true;
}

bool ModuleExit() {
    return true;
}

bool bundleEntry(void*) {
    return true;
}

bool bundleExit() {
    return true;
}
}
#pragma GCC visibility pop
// NOLINTEND(readability-identifier-naming)
