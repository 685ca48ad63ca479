#include "util/huge_pages.h"

#include <sys/mman.h>

#include <new>

namespace tavrin {
namespace {

constexpr std::align_val_t HUGE_PAGE{2 << 20};

} // namespace

HugePageArena::HugePageArena(std::size_t bytes)
    : block_(::operator new(bytes, HUGE_PAGE)),
      resource_(block_, bytes, std::pmr::new_delete_resource()) {
    ::madvise(block_, bytes, MADV_HUGEPAGE); // only advice: if it is refused, small pages do
}

HugePageArena::~HugePageArena() {
    ::operator delete(block_, HUGE_PAGE);
}

} // namespace tavrin
