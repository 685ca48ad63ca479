/*
 * Rewrites the velocity ranges of a sample set's regions, to thin out crowded groups or to close
 * gaps. Both operations sort the regions into groups by keys and trigger, then edit them through
 * pointers into the caller's vector. That vector must not grow or be reordered while the groups
 * are in use, so thinning only notes what it drops and rebuilds the list at the end.
 */
#include "dsp/banks/layers.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <tuple>

namespace tavrin {
namespace {

constexpr std::size_t MAX_LAYERS = 6;

using Group = std::vector<SampleRegion*>;

struct Layer {
    static Layer of(const SampleRegion& region) { return {region.lovel, region.hivel}; }
    bool operator<(const Layer& other) const {
        return std::tie(lovel, hivel) < std::tie(other.lovel, other.hivel);
    }

    std::uint8_t lovel, hivel;
};

/// Each group is ordered from soft to loud.
auto groups_of(std::vector<SampleRegion>& regions) {
    std::map<std::tuple<Note, Note, bool>, Group> groups;
    for (SampleRegion& region : regions)
        groups[{region.lokey, region.hikey, region.release}].push_back(&region);
    // The gap sweep and the search for the next layer both rely on this order.
    for (auto& [keys, group] : groups) std::ranges::stable_sort(group, {}, &SampleRegion::lovel);
    return groups;
}

std::vector<Layer> layers_of(const Group& group) {
    std::vector<Layer> layers;
    std::set<Layer> seen;
    for (const SampleRegion* region : group)
        if (seen.insert(Layer::of(*region)).second) layers.push_back(Layer::of(*region));
    return layers;
}

/// For each layer that stays, the velocities that it now covers.
std::map<Layer, Layer> pick_layers(const std::vector<Layer>& layers) {
    // The places run evenly from the softest layer to the loudest, both included. For 7 layers
    // they are 0, 1, 2, 4, 5 and 6, so layer 3 goes. With fewer than six layers some places would
    // coincide.
    const std::size_t count = layers.size();
    const std::array<std::size_t, MAX_LAYERS> places{
        0, (count + 1) / 5, 2 * count / 5, (3 * count - 1) / 5, (4 * count - 2) / 5, count - 1};

    std::map<Layer, Layer> kept;
    std::uint8_t lovel = layers.front().lovel;
    for (const std::size_t place : places) {
        const Layer layer = layers[place];
        // A kept layer starts right above the kept one below it and so takes over what was dropped
        // between them. If one ends at 50 and the next kept covers 71 to 90, the latter becomes 51
        // to 90.
        kept[layer] = {lovel, place == places.back() ? HIGHEST_VELOCITY : layer.hivel};
        lovel = static_cast<std::uint8_t>(layer.hivel + 1);
    }
    return kept;
}

bool has_gap(const Group& group) {
    // This is the lowest velocity not yet covered. Ranges 1 to 40, 30 to 60 and 70 upwards move it
    // from 1 to 41 to 61; the third starts beyond it, so it stays there and a gap is found.
    int first_uncovered = group.front()->lovel;
    for (const SampleRegion* region : group)
        if (region->lovel <= first_uncovered)
            first_uncovered = std::max(first_uncovered, region->hivel + 1);
    return first_uncovered <= HIGHEST_VELOCITY;
}

} // namespace

void thin_layers(std::vector<SampleRegion>& regions) {
    std::set<const SampleRegion*> dropped;
    for (const auto& [keys, group] : groups_of(regions)) {
        const std::vector<Layer> layers = layers_of(group);
        if (layers.size() <= MAX_LAYERS) continue;

        const std::map<Layer, Layer> kept = pick_layers(layers);
        for (SampleRegion* region : group) {
            // Regions of one layer find the same entry and get the same new range, so they remain
            // one layer.
            if (const auto found = kept.find(Layer::of(*region)); found != kept.end()) {
                region->lovel = found->second.lovel;
                region->hivel = found->second.hivel;
            } else {
                dropped.insert(region);
            }
        }
    }

    std::vector<SampleRegion> remaining;
    // Regions are recognised by address, hence the loop by reference over the untouched vector.
    for (const SampleRegion& region : regions)
        if (!dropped.contains(&region)) remaining.push_back(region);
    regions = std::move(remaining);
}

void fill_velocity_gaps(std::vector<SampleRegion>& regions) {
    for (const auto& [keys, group] : groups_of(regions)) {
        if (!has_gap(group)) continue;
        for (SampleRegion* region : group) {
            // Regions with an equal start are skipped, so they share their new end: starts of 20,
            // 20 and 64 give the first two an end of 63. An end that overlapped the next layer is
            // cut back too. Only hivel changes, so the group stays sorted for the next search.
            const auto next =
                std::ranges::upper_bound(group, region->lovel, {}, &SampleRegion::lovel);
            region->hivel = next == group.end() ? HIGHEST_VELOCITY
                                                : static_cast<std::uint8_t>((*next)->lovel - 1);
        }
    }
}

} // namespace tavrin
