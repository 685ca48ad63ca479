// Built into each plug-in file rather than into the library, whose symbols stay inside the file.

#include "plugin/thread_check.h"

#ifndef NDEBUG

/// For the tests of the checked build: a failed check calls `hook` instead of stopping the host.
extern "C" __attribute__((visibility("default"))) void
tavrin_set_thread_check_hook(tavrin::ThreadCheck::FailureHook hook) {
    tavrin::ThreadCheck::set_failure_hook(hook);
}

#endif
