#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/Value.hpp"

namespace zb {
namespace {

// A real that an int cannot hold is held at the limits, not cast (that would be undefined).
TEST(Value, RealToIntHoldsAtTheLimits) {
    struct Case {
        float real;
        int asInt;
    } cases[] = {{3.7f, 3}, {-3.7f, -3}, {3.0e10f, INT_MAX}, {-3.0e10f, INT_MIN}, {INFINITY, INT_MAX},
                 {-INFINITY, INT_MIN}, {NAN, 0}};
    for (const auto& c : cases) EXPECT_EQ(Value(c.real).asInt(), c.asInt) << c.real;
}

}  // namespace
}  // namespace zb
