#pragma once

namespace tavrin::bench {

/// The mean time to build the draw data of one frame, at the default size with 16 voices sounding.
double editor_frame_milliseconds();

} // namespace tavrin::bench
