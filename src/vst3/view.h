#pragma once

#include <travesty/view.h>

namespace tavrin::vst3 {

/// The controller's `create_view`: a new view with one reference, or null for any name but
/// "editor".
v3_plugin_view** create_view(void* controller, const char* name);

} // namespace tavrin::vst3
