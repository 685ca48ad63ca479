/*
 * Finds an object's interfaces and counts its references, on behalf of the `UNKNOWN` functions.
 */
#include "vst3/object.h"

#include <algorithm>

namespace tavrin::vst3 {

// The host keeps the addresses of these facets, so the vector must not grow after construction.
Object::Object(std::initializer_list<Interface> interfaces) {
    for (const Interface& offered : interfaces)
        facets_.push_back({offered.table, offered.iid, this});
}

void* Object::find_interface(const v3_tuid iid) noexcept {
    const auto found = std::ranges::find_if(facets_, [iid](const Facet& facet) {
        return v3_tuid_match(iid, facet.iid) || v3_tuid_match(iid, v3_funknown_iid);
    });
    // The base id matches the first facet, which gives one identity through every interface.
    return found == facets_.end() ? nullptr : &*found;
}

v3_result Object::query_interface(const v3_tuid iid, void** out) noexcept {
    if (!iid || !out) return V3_INVALID_ARG;
    *out = find_interface(iid);
    if (!*out) return V3_NO_INTERFACE;
    ref();
    return V3_OK;
}

std::uint32_t Object::unref() noexcept {
    // Kept in a local, because the members are gone after the delete.
    const std::uint32_t remaining = --references_;
    if (remaining == 0) delete this;
    return remaining;
}

} // namespace tavrin::vst3
