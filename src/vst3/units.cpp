/*
 * Shows the host the parameters' groups as a tree of units. One list of paths is built from
 * `PARAMS` on first use and never changes afterwards; ids, names and parents are all worked out
 * from it, so `unit_of` and `get_unit_info` agree on which id means which group.
 */
#include "vst3/units.h"

#include "params/table.h"
#include "plugin/guard.h"
#include "plugin/host_params.h"
#include "vst3/component.h"
#include "vst3/object.h"
#include "vst3/utf16.h"

#include <algorithm>

namespace tavrin::vst3 {
namespace {

constexpr std::int32_t ROOT = 0;
constexpr std::int32_t NONE = -1;
constexpr char SEPARATOR = '/';

/// The path of every unit, the root's being empty. A unit's id is its place in this list.
const std::vector<std::string_view>& unit_paths() {
    static const std::vector<std::string_view> paths = [] {
        // The root has to come first, as its place in the list must equal `ROOT`.
        std::vector<std::string_view> found{""};
        for (const ParamInfo& info : PARAMS) {
            const std::string_view group = host_group(info.row);
            // Adds every level of the group, outermost first. For "A/B" the first prefix is "A",
            // at end 1, and the next is "A/B", at end 3, so a parent is listed before its children
            // even if no parameter sits directly in it. An empty group adds nothing and belongs to
            // the root.
            for (std::size_t end = 1; end <= group.size(); ++end) {
                const bool ends_level = end == group.size() || group[end] == SEPARATOR;
                // Groups share levels, and a second entry would make an id that `unit_at` never
                // returns. The list keeps views, so the text behind `host_group` must last as long
                // as the process.
                if (ends_level && std::ranges::count(found, group.substr(0, end)) == 0)
                    found.push_back(group.substr(0, end));
            }
        }
        return found;
    }();
    return paths;
}

std::int32_t unit_at(std::string_view path) {
    // A path that is not listed would give the length of the list, which is no unit's id. Callers
    // pass a parameter's group or a prefix of a listed path that ends at a separator, and all of
    // those are listed.
    return static_cast<std::int32_t>(std::ranges::find(unit_paths(), path) - unit_paths().begin());
}

std::int32_t get_unit_count(void*) {
    return guarded(0, [] { return static_cast<std::int32_t>(unit_paths().size()); });
}

v3_result get_unit_info(void* self, std::int32_t unit, v3_unit_info* info) {
    // Asking `get_unit_count` also means that the list is first built under its guard, before the
    // unguarded reads below.
    if (unit < 0 || unit >= get_unit_count(self) || !info) return V3_INVALID_ARG;
    *info = {.id = unit, .parent_unit_id = unit == ROOT ? NONE : ROOT, .program_list_id = NONE};

    std::string_view name = unit == ROOT ? "Root" : unit_paths()[unit];
    // For "A/B" the last separator is at 1: the parent becomes the unit of "A" and the name shown
    // is "B". A path without a separator keeps the root as its parent.
    if (const std::size_t last = name.rfind(SEPARATOR); last != std::string_view::npos) {
        info->parent_unit_id = unit_at(name.substr(0, last));
        name.remove_prefix(last + 1);
    }
    copy_utf16(name, info->name);
    return V3_OK;
}

v3_result get_unit_by_bus(void*, std::int32_t media_type, std::int32_t direction,
                          std::int32_t index, std::int32_t, std::int32_t* unit) {
    if (!is_bus(media_type, direction, index) || !unit) return V3_INVALID_ARG;
    *unit = ROOT;
    return V3_OK;
}

} // namespace

std::int32_t unit_of(ParamId row) {
    return unit_at(host_group(row));
}

const v3_unit_information_cpp UNITS{
    UNKNOWN,
    {.get_unit_count = get_unit_count,
     .get_unit_info = get_unit_info,
     .get_program_list_count = always<0>,
     .get_program_list_info = always<V3_INVALID_ARG>,
     .get_program_name = always<V3_INVALID_ARG>,
     .get_program_info = always<V3_INVALID_ARG>,
     .has_program_pitch_names = always<V3_INVALID_ARG>,
     .get_program_pitch_name = always<V3_INVALID_ARG>,
     .get_selected_unit = always<ROOT>,
     .select_unit = always<V3_FALSE>,
     .get_unit_by_bus = get_unit_by_bus,
     .set_unit_program_data = always<V3_INVALID_ARG>},
};

} // namespace tavrin::vst3
