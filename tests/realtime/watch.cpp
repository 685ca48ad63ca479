#include "realtime/watch.h"

#include <dlfcn.h>

#include <atomic>

// A function that the program exports takes the place of the C library's in every library that it
// loads. Each of those below takes note of the call and passes it on.

namespace {

thread_local bool watching = false;
thread_local const char* first_call = nullptr;

// None of them takes more than six arguments, and x86-64 passes those in the same six registers
// whatever their integer or pointer types. So one signature serves for all.
using Word = long;
using Function = Word(Word, Word, Word, Word, Word, Word);

Function* intercept(const char* name, std::atomic<Function*>& original) {
    if (watching && !first_call) first_call = name;
    if (!original) original = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
    return original;
}

} // namespace

#define FORBID(name)                                                                               \
    [[gnu::visibility("default")]] Function forbid_##name asm(#name);                              \
    Word forbid_##name(Word a, Word b, Word c, Word d, Word e, Word f) {                           \
        static constinit std::atomic<Function*> original;                                          \
        return intercept(#name, original)(a, b, c, d, e, f);                                       \
    }

// clang-format off
FORBID(malloc) FORBID(calloc) FORBID(realloc) FORBID(aligned_alloc) FORBID(posix_memalign)
FORBID(free) FORBID(mmap) FORBID(munmap)

FORBID(pthread_mutex_lock) FORBID(pthread_rwlock_rdlock) FORBID(pthread_rwlock_wrlock)
FORBID(pthread_once) FORBID(pthread_join) FORBID(sem_wait) FORBID(nanosleep) FORBID(sched_yield)
FORBID(syscall) FORBID(__cxa_guard_acquire) // atomic waits, and a static's first use

FORBID(open) FORBID(openat) FORBID(fopen) FORBID(opendir) FORBID(stat) FORBID(lstat)
FORBID(read) FORBID(write) FORBID(fread) FORBID(fwrite)
    // clang-format on

    namespace tavrin::test {

    std::string_view first_forbidden_call(const std::function<void()>& work) {
        first_call = nullptr;
        watching = true;
        work();
        watching = false;
        return first_call ? first_call : "";
    }

} // namespace tavrin::test
