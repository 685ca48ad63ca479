/*
 * Turns a rig's report into a GoogleTest failure that does not stop the test.
 */
#include "support/non_finite.h"

#include <gtest/gtest.h>

namespace tavrin::test {

void report_non_finite(std::uint64_t chunks) {
    ADD_FAILURE() << "a sample that is not a finite number went into the effects or came out of "
                  << "them, in " << chunks << " chunk(s); later ones go unreported";
}

} // namespace tavrin::test
