#pragma once

#include <atomic>

namespace tavrin {

/// The live value of one parameter in `Shared`.
///
/// The engine and the editor use it as a `Relaxed`: each load or store stands alone. The host's
/// values are published into it by `TavrinParams`, whose reasoning needs the one total order that
/// all sequentially consistent operations share; the two `_in_order` operations take part in it.
class ParamCell {
public:
    float load() const { return cell_.load(std::memory_order_relaxed); }
    void store(float value) { cell_.store(value, std::memory_order_relaxed); }

    float load_in_order() const { return cell_.load(std::memory_order_seq_cst); }
    void store_in_order(float value) { cell_.store(value, std::memory_order_seq_cst); }

private:
    static_assert(std::atomic<float>::is_always_lock_free);
    std::atomic<float> cell_{};
};

} // namespace tavrin
