#pragma once

#include "util/files.h"

namespace tavrin::host {

/// Throws `std::runtime_error` unless the plug-in did what a host may expect of it.
void require(bool condition, const char* what);

/// The shared library of a ".clap" file or a ".vst3" bundle.
Path binary_of(const Path& plugin);

/// A shared library, open for the life of this object.
class Library {
public:
    explicit Library(const Path& path);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    template <class T>
    T* symbol(const char* name) const {
        return reinterpret_cast<T*>(find(name));
    }

    /// Null if the library has no such symbol.
    template <class T>
    T* symbol_if_any(const char* name) const {
        return reinterpret_cast<T*>(find_if_any(name));
    }

private:
    void* find(const char* name) const;
    void* find_if_any(const char* name) const;

    void* handle_;
};

} // namespace tavrin::host
