/*
 * Checks the loader that reads sample sets in the background and passes finished banks through a
 * channel. The tests take the engine's place at the receiving end: they request a set, wait until
 * the status is no longer Loading, then see whether a bank has arrived. They receive without
 * waiting, so a bank has to be in the channel by the time the status says Ready.
 */
#include "dsp/banks/bank_loader.h"

#include "bank_fixture.h"
#include "support/eventually.h"

namespace tavrin::test {
namespace {

using enum LoadStatus::Tag;

class Loader : public testing::Test {
protected:
    Path make_set(const std::string& name, std::size_t frames = 100) {
        sandbox.write(name + ".wav", steady_wav(1, frames, 48000));
        return sandbox.write(name + ".sfz", "<region> sample=" + name + ".wav");
    }

    // This relies on a request replacing the earlier status before it returns. Otherwise the wait
    // would end at once with an old result.
    LoadStatus outcome() {
        EXPECT_TRUE(eventually([&] { return loader.status().tag != Loading; }));
        return loader.status();
    }

    Sandbox sandbox;
    BankChannel channel;
    // Declared last and so destroyed first, while the channel it refers to and the folder still
    // exist.
    BankLoader loader{channel};
};

TEST_F(Loader, LoadsASetOnceAndSendsItAgainOnlyWhenAsked) {
    loader.resend();
    EXPECT_EQ(loader.status().tag, Idle);
    EXPECT_EQ(channel.try_receive(), nullptr);

    const Path grand = make_set("Grand", 625000);
    loader.request(grand);
    EXPECT_THAT(outcome(), testing::FieldsAre(Ready, grand, 1, "Grand · 2 MB")); // 2.5 to even
    const BankChannel::Bank bank = channel.try_receive();
    ASSERT_NE(bank, nullptr);

    loader.request(grand);
    EXPECT_EQ(outcome().tag, Ready);
    EXPECT_EQ(channel.try_receive(), nullptr);

    // A failed request does not displace the bank loaded before it: resend delivers the very same
    // pointer.
    loader.request(sandbox.path() / "gone.sfz");
    EXPECT_EQ(outcome().tag, Failed);
    loader.resend();
    EXPECT_EQ(channel.try_receive(), bank);
}

TEST_F(Loader, AFailureStandsUntilTheSetIsRequestedAnew) {
    const Path path = sandbox.path() / "Late.sfz";
    loader.request_once(path);
    EXPECT_EQ(outcome().text, "No such file or directory");

    make_set("Late");
    loader.request_once(path);
    EXPECT_EQ(outcome().tag, Failed);
    loader.request(path);
    EXPECT_EQ(outcome().tag, Ready);
}

TEST_F(Loader, TheEngineEndsOnTheNewestRequest) {
    // The sets differ in length, and the pause between two requests grows from 0 to 590
    // microseconds, so the second request meets the first load at many different stages.
    const Path sets[] = {make_set("0", 200000), make_set("1"), make_set("2", 20000)};
    for (std::size_t round = 0; round < 60; ++round) {
        loader.request(sets[round % 3]);
        std::this_thread::sleep_for(std::chrono::microseconds(round * 10));
        loader.request(sets[(round + 1) % 3]);
        const std::string newest = std::to_string((round + 1) % 3);
        ASSERT_THAT(outcome().text, testing::StartsWith(newest));
        const BankChannel::Bank bank = channel.try_receive();
        ASSERT_TRUE(bank && bank->name == newest) << round;
    }
}

TEST_F(Loader, FreesAReplacedBankByItselfOnceTheEngineLetsGo) {
    loader.request(make_set("Old"));
    outcome();
    BankChannel::Bank playing = channel.try_receive();
    const std::weak_ptr<const SampleBank> old = playing;

    loader.request(make_set("New"));
    outcome();
    // This assignment drops the test's own share of the old bank. No call to the loader follows
    // that could prompt it to let go.
    playing = channel.try_receive();
    EXPECT_TRUE(eventually([&] { return old.expired(); }));
}

} // namespace
} // namespace tavrin::test
