#pragma once

#include <travesty/base.h>

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

// To VST3, an interface is the address of a pointer to a table of functions. Each function takes
// that address as `self`, and every table starts with the three of `UNKNOWN`.

namespace tavrin::vst3 {

/// The base of whatever the host holds by counted references. Make it with `new`: it starts with
/// one reference and deletes itself with the last.
class Object {
public:
    struct Interface {
        const std::uint8_t* iid;
        const void* table;
    };

    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The object behind any of its interfaces.
    template <class Derived = Object>
    static Derived& of(void* self) {
        return static_cast<Derived&>(*static_cast<Facet*>(self)->object);
    }

    /// The first interface, which is also the object's identity. Adds no reference.
    void* primary() { return facets_.data(); }

    /// Null if the object lacks it. Adds no reference.
    void* find_interface(const v3_tuid iid) noexcept;

    /// Adds a reference if it finds the interface.
    v3_result query_interface(const v3_tuid iid, void** out) noexcept;
    std::uint32_t ref() noexcept { return ++references_; }
    std::uint32_t unref() noexcept;

protected:
    Object(std::initializer_list<Interface> interfaces);

private:
    struct Facet {
        const void* table; ///< First, because this is all that the host looks at.
        const std::uint8_t* iid;
        Object* object;
    };

    std::vector<Facet> facets_;
    std::atomic<std::uint32_t> references_ = 1;
};

inline constexpr v3_funknown UNKNOWN{
    .query_interface = [](void* self, const v3_tuid iid,
                          void** out) { return Object::of(self).query_interface(iid, out); },
    .ref = [](void* self) { return Object::of(self).ref(); },
    .unref = [](void* self) { return Object::of(self).unref(); },
};

/// Fills a place in a table with a function that ignores its arguments and returns `Value`.
template <auto Value, class... Arguments>
std::int32_t always(void*, Arguments...) {
    return Value;
}

struct Unref {
    template <class Table>
    void operator()(Table** object) const {
        v3_cpp_obj_unref(object);
    }
};

/// Owns one reference to an object of the host's.
template <class Table>
using HostRef = std::unique_ptr<Table*, Unref>;

template <class Table>
HostRef<Table> retain(Table** object) {
    if (object) v3_cpp_obj_ref(object);
    return HostRef<Table>(object);
}

} // namespace tavrin::vst3
