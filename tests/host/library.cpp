/*
 * Wraps `dlopen` and `dlsym` so that a failed load or a missing required symbol throws, with the
 * loader's own message.
 */
#include "host/library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace tavrin::host {

void require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(what);
}

Path binary_of(const Path& plugin) {
    if (!is_folder(plugin)) return plugin;
    // Both "/x/Foo.vst3" and "/x/Foo.vst3/" give "Foo" here.
    const Path name = (plugin / "").parent_path().stem(); // with or without a final slash
    return plugin / "Contents/x86_64-linux" / (name.string() + ".so");
}

// The path is made absolute because `dlopen` searches the library directories for a name without a
// slash.
Library::Library(const Path& path)
    : handle_(dlopen(std::filesystem::absolute(path).c_str(), RTLD_LAZY | RTLD_LOCAL)) {
    if (!handle_) throw std::runtime_error(dlerror());
}

Library::~Library() {
    dlclose(handle_);
}

void* Library::find(const char* name) const {
    void* const address = dlsym(handle_, name);
    if (!address) throw std::runtime_error(dlerror());
    return address;
}

void* Library::find_if_any(const char* name) const {
    return dlsym(handle_, name);
}

} // namespace tavrin::host
