#include "vst3/object.h"

#include <algorithm>

namespace tavrin::vst3 {

Object::Object(std::initializer_list<Interface> interfaces) {
    for (const Interface& offered : interfaces)
        facets_.push_back({offered.table, offered.iid, this});
}

v3_result Object::query_interface(const v3_tuid iid, void** out) noexcept {
    if (!iid || !out) return V3_INVALID_ARG;
    const auto found = std::ranges::find_if(facets_, [iid](const Facet& facet) {
        return v3_tuid_match(iid, facet.iid) || v3_tuid_match(iid, v3_funknown_iid);
    });
    if (found == facets_.end()) {
        *out = nullptr;
        return V3_NO_INTERFACE;
    }
    ref();
    *out = &*found;
    return V3_OK;
}

std::uint32_t Object::unref() noexcept {
    const std::uint32_t remaining = --references_;
    if (remaining == 0) delete this;
    return remaining;
}

} // namespace tavrin::vst3
