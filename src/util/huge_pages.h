#pragma once

#include <memory_resource>

namespace tavrin {

/// One block for megabytes of buffers that are made together and freed together, in 2 MB pages
/// where the system has them. The first touch of each page is a trip to the kernel, which the host
/// waits for at activation, and this needs 512 times fewer.
class HugePageArena {
public:
    /// What goes beyond `bytes` comes from the ordinary heap.
    explicit HugePageArena(std::size_t bytes);
    ~HugePageArena();

    std::pmr::memory_resource* memory() { return &resource_; }

private:
    void* block_;
    std::pmr::monotonic_buffer_resource resource_;
};

} // namespace tavrin
