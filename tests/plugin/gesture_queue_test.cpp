/*
 * Checks how reported parameter edits reach a CLAP host as begin, value and end events. The host
 * is a stub list that accepts a set number of events and refuses the rest.
 */
#include "clap/gesture_queue.h"

#include "plugin/tavrin_params.h"
#include "shared/shared.h"

#include <gtest/gtest.h>

namespace tavrin::clap {
namespace {

/// Comes for the gestures with room for so many events, and spells them: "(" value ")".
std::string collect(GestureQueue& queue, const TavrinParams& params, int room) {
    struct Host {
        int room;
        std::string heard;
    } host{room, ""};
    const auto push = [](const clap_output_events* list, const clap_event_header* header) {
        Host& self = *static_cast<Host*>(list->ctx);
        if (self.room-- <= 0) return false;
        if (header->type == CLAP_EVENT_PARAM_VALUE) {
            const double value = reinterpret_cast<const clap_event_param_value*>(header)->value;
            self.heard += testing::PrintToString(value);
        } else {
            self.heard += header->type == CLAP_EVENT_PARAM_GESTURE_BEGIN ? '(' : ')';
        }
        return true;
    };
    queue.send(params, {.ctx = &host, .try_push = push});
    return host.heard;
}

TEST(GestureQueue, SendsTheNewestValueOfEachRowAndResumesWhereAFullHostStoppedIt) {
    Shared shared;
    GestureQueue queue;
    TavrinParams params(shared, [&](ParamId row) { queue.add(row); });
    params.report_edit(param::voices, 3);
    params.report_edit(param::voices, 7);
    params.report_edit(param::cutoff, 1268.75F);

    EXPECT_EQ(collect(queue, params, 0), "");
    // Four events fit: the begin, value and end of cutoff, then the begin of voices. The next call
    // goes on with 7 and sends no second begin. The earlier 3 never goes out, and cutoff comes
    // first although voices was edited first.
    EXPECT_EQ(collect(queue, params, 4), "(0.5)(");
    EXPECT_EQ(collect(queue, params, 99), "7)");
    EXPECT_EQ(collect(queue, params, 99), "");
}

} // namespace
} // namespace tavrin::clap
