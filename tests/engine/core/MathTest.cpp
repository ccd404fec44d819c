/*
 * Pins down number conversion and the sense of rotations.
 */
#include <gtest/gtest.h>

#include "engine/core/Math.h"

namespace Engine {
namespace {

TEST(Math, ToIntIsDefinedForEveryInput) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // A plain cast of NaN or of a value beyond int is undefined in C++.
    const std::pair<double, int> cases[] = {{2.9, 2}, {-2.9, -2}, {NAN, 0}, {INFINITY, kMax}, {-1e30, kMin}};
    for (auto [value, expected] : cases) EXPECT_EQ(ToInt(value), expected) << value;
}

TEST(Math, RotationsAreLeftHandedAndRoundTrip) {
    EXPECT_LT(glm::distance(Euler({0, 90, 0}) * kForward, kRight), 1e-5f);
    EXPECT_LT(glm::distance(Euler({90, 0, 0}) * kForward, -kUp), 1e-5f);
    EXPECT_LT(glm::distance(EulerAngles(Euler({45, 320, 10})), Vector3(45, 320, 10)), 1e-3f);
    // With x -1 and z 1 the heading is -45 degrees, which is reported as 315.
    EXPECT_LT(glm::distance(EulerAngles(LookRotation({-1, -std::sqrt(2.0f), 1})).y, 315.0f), 1e-3f);
}

}  // namespace
}  // namespace Engine
