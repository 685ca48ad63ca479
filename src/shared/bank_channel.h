#pragma once

#include "shared/slot.h"

#include <atomic>

namespace tavrin {

struct SampleBank;

/// Carries finished sample banks to the engine. A bank that is overtaken before the engine looks
/// would never be heard, so only the newest waits.
class BankChannel {
public:
    using Bank = Slot<SampleBank>::Ref;

    /// Not for the audio thread.
    void send(Bank bank) {
        slot_.set(std::move(bank));
        waiting_ = true;
    }

    /// The waiting bank, if any. Never waits, and dropping the result never frees the bank.
    Bank try_receive() {
        Bank bank;
        if (waiting_.exchange(false) && !slot_.try_get(bank)) waiting_ = true;
        return bank;
    }

    /// See `Slot::collect`.
    bool collect() { return slot_.collect(); }

private:
    Slot<SampleBank> slot_;
    std::atomic<bool> waiting_ = false;
};

} // namespace tavrin
