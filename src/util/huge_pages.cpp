#include "util/huge_pages.h"

#include <sys/mman.h>

#include <new>

namespace tavrin {
namespace {

constexpr std::align_val_t HUGE_PAGE{2 << 20};

} // namespace

void* HugePages::do_allocate(std::size_t bytes, std::size_t /*alignment*/) {
    void* const block = ::operator new(bytes, HUGE_PAGE);
    ::madvise(block, bytes, MADV_HUGEPAGE); // only advice: if it is refused, small pages do
    return block;
}

void HugePages::do_deallocate(void* block, std::size_t /*bytes*/, std::size_t /*alignment*/) {
    ::operator delete(block, HUGE_PAGE);
}

} // namespace tavrin
