#include "util/data_dir.h"

#include <cstdlib>

namespace tavrin {

Path data_dir() {
    if (const char* chosen = std::getenv("TAVRIN_HOME")) return chosen;
    if (const char* home = std::getenv("HOME")) {
        Path folder = Path(home) / "Library/Application Support/Tavrin";
        if (is_folder(folder)) return folder;
    }
    std::error_code ignored;
    return std::filesystem::current_path(ignored);
}

} // namespace tavrin
