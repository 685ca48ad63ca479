#include "failing_allocation.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>

// The program's own `new` and `delete` take the place of the standard library's everywhere, its
// containers and threads included. Every form is here, so that no allocation and its release are
// left to two different allocators where a sanitizer brings its own; all of them go to malloc,
// which the sanitizers watch as well.

namespace {

constexpr std::size_t NEVER = std::numeric_limits<std::size_t>::max();

thread_local std::size_t allocations_to_failure = NEVER;
thread_local bool has_failed = false;

/// Whether an allocation of this size is the one to fail.
bool is_to_fail(std::size_t size) {
    if (allocations_to_failure == NEVER || size < tavrin::test::FailingAllocation::LARGE)
        return false;
    if (allocations_to_failure-- > 0) return false;
    allocations_to_failure = NEVER;
    has_failed = true;
    return true;
}

void* try_allocate(std::size_t size) noexcept {
    return is_to_fail(size) ? nullptr : std::malloc(std::max<std::size_t>(size, 1));
}

void* try_allocate(std::size_t size, std::align_val_t alignment) noexcept {
    if (is_to_fail(size)) return nullptr;
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a whole number of alignments.
    return std::aligned_alloc(align, (std::max<std::size_t>(size, 1) + align - 1) / align * align);
}

void* allocated(void* memory) {
    if (!memory) throw std::bad_alloc();
    return memory;
}

} // namespace

// clang-format off
void* operator new(std::size_t size) { return allocated(try_allocate(size)); }
void* operator new[](std::size_t size) { return allocated(try_allocate(size)); }
void* operator new(std::size_t size, std::align_val_t align) { return allocated(try_allocate(size, align)); }
void* operator new[](std::size_t size, std::align_val_t align) { return allocated(try_allocate(size, align)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return try_allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return try_allocate(size); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept { return try_allocate(size, align); }
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept { return try_allocate(size, align); }

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
// clang-format on

namespace tavrin::test {

FailingAllocation::FailingAllocation(std::size_t count) {
    allocations_to_failure = count;
    has_failed = false;
}

FailingAllocation::~FailingAllocation() {
    allocations_to_failure = NEVER;
}

bool FailingAllocation::failed() const {
    return has_failed;
}

} // namespace tavrin::test
