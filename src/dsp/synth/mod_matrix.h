#pragma once

#include "dsp/core/simd.h"
#include "params/sections.h"
#include "params/values.h"

#include <boost/container/static_vector.hpp>

namespace tavrin {

/// One value for each source or destination, for eight voices.
template <class Key, std::size_t Count>
struct ModValues {
    Floats& operator[](Key key) { return values[static_cast<std::size_t>(key)]; }
    Floats operator[](Key key) const { return values[static_cast<std::size_t>(key)]; }

    std::array<Floats, Count> values;
};

using ModSources = ModValues<ModSource, MOD_SOURCE_COUNT>;
using ModSums = ModValues<ModDest, MOD_DEST_COUNT>;

/// The slots that connect a source to a destination.
class ModMatrix {
public:
    explicit ModMatrix(const ParamValues& p) {
        for (const ModSlotRows& rows : MOD_SLOT_ROWS) {
            const Slot slot{p.choice<ModSource>(rows.src), p.choice<ModSource>(rows.via),
                            p.choice<ModDest>(rows.dst), p[rows.amt]};
            if (slot.source != ModSource::None && slot.dest != ModDest::None)
                slots_.push_back(slot);
        }
    }

    /// The sums are not limited: each destination limits its own result.
    void sum(const ModSources& sources, ModSums& sums) const {
        sums.values.fill(0);
        for (const Slot& slot : slots_) {
            const Floats via = slot.via == ModSource::None ? 1 : sources[slot.via];
            sums[slot.dest] += via * sources[slot.source] * slot.amount;
        }
    }

private:
    struct Slot {
        ModSource source, via;
        ModDest dest;
        float amount;
    };

    boost::container::static_vector<Slot, MOD_SLOT_COUNT> slots_;
};

} // namespace tavrin
