/*
 * Implements the objects that the host hands to a VST3 plug-in: a state stream, a block's events
 * and parameter changes, and a handler for edits. They are built on `Lent`, whose reference count
 * never frees anything, so each lives as long as the host keeps it. The host fills the event and
 * change lists, and the plug-in only reads them; the calls by which it would add to them are
 * refused. Edits go the other way and pile up in the handler until they are taken.
 */
#pragma once

#include "host/memory_stream.h"
#include "host/plugin.h"

#include <pluginterfaces/base/ibstream.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstevents.h>
#include <pluginterfaces/vst/ivstparameterchanges.h>

#include <vector>

// What a VST3 host lends to a plug-in. These are written against the SDK's C++ headers and the
// plug-in against independent C declarations, so every call checks the one against the other.

namespace tavrin::host {

namespace sdk {
using namespace Steinberg;
using namespace Steinberg::Vst;
} // namespace sdk

/// Owned by the host. The count only shows whether the plug-in gives back what it takes.
template <class Interface>
struct Lent : Interface {
    // No interface is offered here, not even the object's own; a type that has another to give
    // overrides this.
    sdk::tresult queryInterface(const sdk::TUID, void** out) override {
        *out = nullptr;
        return sdk::kNoInterface;
    }
    sdk::uint32 addRef() override { return ++references; }
    sdk::uint32 release() override { return --references; }

    // Starts at one for the host's own reference, so a plug-in that gave everything back leaves it
    // at one.
    sdk::uint32 references = 1;
};

struct Vst3Stream final : Lent<sdk::IBStream> {
    explicit Vst3Stream(MemoryStream bytes) : memory(std::move(bytes)) {}

    sdk::tresult read(void* bytes, sdk::int32 size, sdk::int32* count) override {
        *count = static_cast<sdk::int32>(memory.read(bytes, size));
        // No bytes moved means the end of the state. A short count with `kResultOk` only means
        // that the plug-in must read again.
        return *count > 0 ? sdk::kResultOk : sdk::kResultFalse;
    }
    sdk::tresult write(void* bytes, sdk::int32 size, sdk::int32* count) override {
        *count = static_cast<sdk::int32>(memory.write(bytes, size));
        // May have taken fewer bytes than offered; the plug-in has to offer the rest again.
        return sdk::kResultOk;
    }
    // The plug-in has to manage in one pass from front to back.
    sdk::tresult seek(sdk::int64, sdk::int32, sdk::int64*) override { return sdk::kNotImplemented; }
    sdk::tresult tell(sdk::int64*) override { return sdk::kNotImplemented; }

    MemoryStream memory;
};

struct Vst3Events final : Lent<sdk::IEventList> {
    Vst3Events() { events.reserve(Plugin::RESERVED_MESSAGES); }

    sdk::int32 getEventCount() override { return static_cast<sdk::int32>(events.size()); }
    sdk::tresult getEvent(sdk::int32 index, sdk::Event& event) override {
        event = events.at(index);
        return sdk::kResultOk;
    }
    sdk::tresult addEvent(sdk::Event&) override { return sdk::kNotImplemented; }

    std::vector<sdk::Event> events;
};

/// A queue for each parameter that changes in a block. All share one list of points.
class Vst3Changes final : public Lent<sdk::IParameterChanges> {
public:
    Vst3Changes();

    void clear();
    void add(sdk::ParamID id, std::size_t frame, double value);

    sdk::int32 getParameterCount() override { return static_cast<sdk::int32>(queues_.size()); }
    sdk::IParamValueQueue* getParameterData(sdk::int32 index) override {
        // Points into `queues_`, so it holds only until the next `add` or `clear`.
        return &queues_.at(index);
    }
    sdk::IParamValueQueue* addParameterData(const sdk::ParamID&, sdk::int32&) override {
        return nullptr;
    }

private:
    // Points of all parameters lie together, in the order in which they were added.
    struct Point {
        sdk::ParamID id;
        sdk::int32 frame;
        double value;
    };

    struct Queue final : Lent<sdk::IParamValueQueue> {
        Queue(sdk::ParamID parameter, const std::vector<Point>& all) : id(parameter), points(all) {}

        sdk::ParamID getParameterId() override { return id; }
        sdk::int32 getPointCount() override;
        sdk::tresult getPoint(sdk::int32 index, sdk::int32& frame, double& value) override;
        sdk::tresult addPoint(sdk::int32, double, sdk::int32&) override {
            return sdk::kNotImplemented;
        }

        sdk::ParamID id;
        // Refers to the vector itself and not to its elements, so it stays valid when the list
        // grows.
        const std::vector<Point>& points;
    };

    std::vector<Point> points_;
    std::vector<Queue> queues_;
};

struct Vst3Handler final : Lent<sdk::IComponentHandler> {
    sdk::tresult beginEdit(sdk::ParamID id) override { return note({Gesture::Kind::Begin, id}); }
    sdk::tresult performEdit(sdk::ParamID id, double value) override {
        return note({Gesture::Kind::Set, id, value});
    }
    sdk::tresult endEdit(sdk::ParamID id) override { return note({Gesture::Kind::End, id}); }
    // Accepted, but nothing is read again in answer.
    sdk::tresult restartComponent(sdk::int32) override { return sdk::kResultOk; }

    sdk::tresult note(const Gesture& gesture) {
        gestures.push_back(gesture);
        return sdk::kResultOk;
    }

    std::vector<Gesture> gestures;
};

} // namespace tavrin::host
