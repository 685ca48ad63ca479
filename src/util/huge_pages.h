#pragma once

#include <memory_resource>

namespace tavrin {

/// Memory in 2 MB pages where the system has them, for blocks of many megabytes that are filled at
/// once. The first touch of each page is a trip to the kernel, and this needs 512 times fewer.
class HugePages final : public std::pmr::memory_resource {
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* block, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const memory_resource& other) const noexcept override {
        return this == &other;
    }
};

} // namespace tavrin
