/*
 * Stores a block's parameter changes in one flat list, from which each queue picks the points with
 * its own id.
 */
#include "host/vst3_objects.h"

#include <algorithm>

namespace tavrin::host {

Vst3Changes::Vst3Changes() {
    // Clearing keeps this room, so filling a block within it does not allocate.
    points_.reserve(Plugin::RESERVED_MESSAGES);
    queues_.reserve(Plugin::RESERVED_MESSAGES);
}

void Vst3Changes::clear() {
    points_.clear();
    queues_.clear();
}

void Vst3Changes::add(sdk::ParamID id, std::size_t frame, double value) {
    if (std::ranges::count(queues_, id, &Queue::id) == 0) queues_.emplace_back(id, points_);
    points_.push_back({id, static_cast<sdk::int32>(frame), value});
}

sdk::int32 Vst3Changes::Queue::getPointCount() {
    return static_cast<sdk::int32>(std::ranges::count(points, id, &Point::id));
}

sdk::tresult Vst3Changes::Queue::getPoint(sdk::int32 index, sdk::int32& frame, double& value) {
    for (const Point& point : points) {
        // `index` counts down only on points with this id. After points for ids 7, 9 and 7, index
        // 1 of queue 7 passes the first, skips 9 and finds the third.
        if (point.id != id || index-- != 0) continue;
        frame = point.frame;
        value = point.value;
        return sdk::kResultOk;
    }
    return sdk::kInvalidArgument;
}

} // namespace tavrin::host
