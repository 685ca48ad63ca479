/*
 * Pins down how the shared state behaves at its limits: what a full buffer keeps, and when a
 * replaced object is freed. All of it runs on one thread, so it covers the order of calls and not
 * races.
 */
#include "shared/shared.h"

#include "shared/controller.h"

#include <gtest/gtest.h>

#include <numeric>

namespace tavrin {
namespace {

TEST(EventChannel, DeliversInOrderAndDropsWhatDoesNotFit) {
    EventChannel channel;
    // Sends 4097 events, 0 to 4096, so that only the last finds the channel full.
    for (int i = 0; i <= 4096; ++i) channel.send(Event::mod_wheel(static_cast<float>(i)));
    for (int i = 0; i < 4096; ++i)
        ASSERT_EQ(channel.try_receive(), Event::mod_wheel(static_cast<float>(i)));
    EXPECT_EQ(channel.try_receive(), std::nullopt);
}

TEST(ScopeRing, KeepsTheOldestSamples) {
    ScopeRing ring;
    std::vector<float> samples(40000);
    std::iota(samples.begin(), samples.end(), 0.0F);
    ring.write(samples);

    std::vector<float> read(samples.size());
    ASSERT_EQ(ring.try_read(read), 32768U);
    // Samples count up from 0, so 32767 at index 32767 shows that the last 7232 of the 40000 were
    // dropped and no older one was overwritten.
    EXPECT_EQ(read[32767], 32767);

    ring.write(samples);
    ring.clear();
    EXPECT_EQ(ring.try_read(read), 0U);
}

TEST(Slot, TheReaderNeverDropsTheLastReference) {
    Slot<int> slot;
    slot.set(std::make_shared<int>(1));
    Slot<int>::Ref reader;
    ASSERT_TRUE(slot.try_get(reader));
    const std::weak_ptr<const int> first = reader;

    slot.set(std::make_shared<int>(2));
    // The reader still holds 1 here. Once try_get has moved it on to 2, the slot's own reference
    // keeps 1 alive until the next collect.
    EXPECT_FALSE(slot.collect());
    ASSERT_TRUE(slot.try_get(reader));
    EXPECT_EQ(*reader, 2);
    EXPECT_FALSE(first.expired());

    EXPECT_TRUE(slot.collect());
    EXPECT_TRUE(first.expired());
}

TEST(Controller, KeepsTheKeyFlags) {
    Shared shared;
    const Controller controller(shared);
    for (const Note note : {Note{60}, Note{64}, Note{200}})
        controller.send(Event::note_on(note, 1));
    controller.send(Event::note_off(60));
    EXPECT_FALSE(shared.keys[60].load());
    EXPECT_TRUE(shared.keys[64].load());

    controller.send(Event::all_notes_off());
    EXPECT_FALSE(shared.keys[64].load());
    // Setting the flags does not use up the events: the first one sent is still at the head of the
    // queue.
    EXPECT_EQ(shared.events.try_receive(), Event::note_on(60, 1));
}

} // namespace
} // namespace tavrin
