#pragma once

#include <array>
#include <cstddef>
#include <limits>

namespace tavrin {

/// The values that something was last designed for, so that it is redesigned only when they move.
template <std::size_t Count>
class Watched {
public:
    Watched() { last_.fill(std::numeric_limits<float>::quiet_NaN()); }

    /// True the first time, and whenever a value differs from the call before.
    template <class... Values>
    bool changed(Values... values) {
        static_assert(sizeof...(values) == Count);
        std::size_t i = 0;
        if (((last_[i++] == values) && ...)) return false;
        last_ = {values...};
        return true;
    }

private:
    std::array<float, Count> last_;
};

} // namespace tavrin
