#pragma once

#include "util/files.h"

#include <string_view>
#include <vector>

namespace tavrin::window {

/// The files that a text/uri-list names, in order. Whatever is not a file is skipped.
std::vector<Path> paths_in_uri_list(std::string_view list);

} // namespace tavrin::window
