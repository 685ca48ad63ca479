#pragma once

namespace tavrin::vst3 {

/// A new plug-in factory, with one reference.
void* make_factory();

} // namespace tavrin::vst3
