#pragma once

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace tavrin {

/// Hands a large, immutable object to the audio thread, which may neither wait nor free.
///
/// The slot keeps a reference to everything it has held until nobody else has one, so the audio
/// thread never drops the last. The freeing is done by `set` and `collect`. So no object
/// goes into two slots: each would wait for the other to let go.
template <class T>
class Slot {
public:
    using Ref = std::shared_ptr<const T>;

    /// Not for the audio thread.
    void set(Ref object) {
        {
            const std::scoped_lock lock(retired_mutex_, mutex_);
            if (current_ && current_ != object) retired_.push_back(current_);
            current_ = std::move(object);
            std::erase(retired_, current_);
        }
        collect();
    }

    /// Not for the audio thread.
    Ref get() const {
        const std::scoped_lock lock(mutex_);
        return current_;
    }

    /// Never waits: leaves `object` as it is and returns false while another thread is in the slot.
    bool try_get(Ref& object) const {
        const std::unique_lock lock(mutex_, std::try_to_lock);
        if (lock) object = current_;
        return lock.owns_lock();
    }

    /// Frees the replaced objects that are no longer in use, and tells whether that was all of
    /// them. Not for the audio thread.
    bool collect() {
        const std::scoped_lock lock(retired_mutex_);
        std::erase_if(retired_, [](const Ref& object) { return object.use_count() == 1; });
        return retired_.empty();
    }

private:
    mutable std::mutex mutex_;
    Ref current_;

    // A lock of its own, so that freeing never shuts the audio thread out.
    std::mutex retired_mutex_;
    std::vector<Ref> retired_;
};

} // namespace tavrin
