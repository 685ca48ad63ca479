#pragma once

#include <clap/ext/gui.h>
#include <clap/ext/timer-support.h>

namespace tavrin::clap {

/// The editor, embedded in an X11 window of the host's, and the timer that runs its frames.
extern const clap_plugin_gui GUI;
extern const clap_plugin_timer_support TIMER_SUPPORT;

} // namespace tavrin::clap
