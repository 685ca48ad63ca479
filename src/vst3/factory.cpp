/*
 * Describes the one class that the plug-in offers and creates instances of it. The host holds a
 * counted factory object whose three interface ids all lead to the same table, and one template
 * fills all three versions of the class record. `create_instance` matches the class id that those
 * records hand out, then lets the new object answer for the interface asked for.
 */
#include "vst3/factory.h"

#include "plugin/c_text.h"
#include "plugin/guard.h"
#include "plugin/identity.h"
#include "vst3/instance.h"
#include "vst3/utf16.h"

#include <travesty/factory.h>

#include <algorithm>

namespace tavrin::vst3 {
namespace {

// Hosts find the class by these bytes, and saved projects refer to them, so a change would cut
// those projects off from the plug-in.
constexpr v3_tuid CLASS_ID = {'T', 'a', 'v', 'r', 'i', 'n', 'S', 'y',
                              'n', 't', 'h', 'P', 'l', 'u', 'g', '1'};
constexpr std::int32_t MANY_INSTANCES = 0x7FFFFFFF;
constexpr std::int32_t UNICODE_TEXTS = 0x10;

v3_result get_factory_info(void*, v3_factory_info* info) {
    if (!info) return V3_INVALID_ARG;
    *info = {.flags = UNICODE_TEXTS};
    copy_text(identity::VENDOR, info->vendor);
    return V3_OK;
}

// The two overloads let `get_class_info` fill a field without knowing whether it holds `char` or
// UTF-16 units.
void put(std::string_view text, std::span<char> field) {
    copy_text(text, field);
}

void put(std::string_view text, std::span<std::int16_t> field) {
    copy_utf16(text, field);
}

/// The three versions of the record name their fields alike. The last has some texts in UTF-16.
template <class Info>
v3_result get_class_info(void*, std::int32_t index, Info* info) {
    if (index != 0 || !info) return V3_INVALID_ARG;
    *info = {.cardinality = MANY_INSTANCES};
    std::ranges::copy(CLASS_ID, info->class_id);
    put("Audio Module Class", info->category);
    put(identity::NAME, info->name);
    // The first version of the record lacks these fields, so the branch must be discarded at
    // compile time for the template to build with it.
    if constexpr (!std::is_same_v<Info, v3_class_info>) {
        put("Instrument|Synth", info->sub_categories);
        put(identity::VENDOR, info->vendor);
        put(identity::VERSION, info->version);
        put("VST 3.7.0", info->sdk_version);
    }
    return V3_OK;
}

v3_result create_instance(void*, const v3_tuid class_id, const v3_tuid iid, void** out) {
    if (!class_id || !out || !v3_tuid_match(class_id, CLASS_ID)) return V3_INVALID_ARG;
    return guarded<v3_result>(V3_INTERNAL_ERR, [&] {
        auto* const instance = new Instance;
        const v3_result found = instance->query_interface(iid, out);
        // The object starts with one reference and a successful query adds the host's, so this
        // drops 2 to 1. If the query failed, it drops 1 to 0 and deletes the instance.
        instance->unref();
        return found == V3_OK ? V3_OK : V3_INVALID_ARG;
    });
}

// Each `get_class_info` below is a different instantiation, chosen by the record type in that
// field's signature.
constexpr v3_plugin_factory_cpp FACTORY{
    UNKNOWN,
    {.get_factory_info = get_factory_info,
     .num_classes = always<1>,
     .get_class_info = get_class_info,
     .create_instance = create_instance},
    {.get_class_info_2 = get_class_info},
    {.get_class_info_utf16 = get_class_info, .set_host_context = always<V3_OK>},
};

struct Factory final : Object {
    Factory()
        : Object({{v3_plugin_factory_iid, &FACTORY},
                  {v3_plugin_factory_2_iid, &FACTORY},
                  {v3_plugin_factory_3_iid, &FACTORY}}) {}
};

} // namespace

void* make_factory() {
    // The factory's first reference passes to the caller, so nothing is released here.
    return (new Factory)->primary();
}

} // namespace tavrin::vst3
