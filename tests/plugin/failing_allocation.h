#pragma once

#include <cstddef>

namespace tavrin::test {

/// While it lives, of the allocations of at least `LARGE` bytes that this thread makes through
/// `new`, the one numbered `count` (from 0) throws `std::bad_alloc`, as when memory runs out; the
/// others, and other threads', succeed. Large ones are those that fail first when memory runs
/// short. A small one may also be made in a destructor, where a failure ends the process: the
/// JSON library's own allocate as they take apart what they held.
class FailingAllocation {
public:
    static constexpr std::size_t LARGE = 1024;

    explicit FailingAllocation(std::size_t count);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

    /// Whether the thread has come as far as that allocation.
    bool failed() const;
};

} // namespace tavrin::test
