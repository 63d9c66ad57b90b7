#include <gtest/gtest.h>

#include <climits>

#include "platform/base/Math.h"

using namespace Engine;

TEST(Math, RoundsHalvesToEvenAndStaysInRange) {
    const std::pair<double, int> cases[] = {{2.5, 2},        {3.5, 4},         {-2.5, -2},
                                            {1e20, INT_MAX}, {-1e20, INT_MIN}, {NAN, 0}};
    for (auto [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Math, EulerAnglesTurnAboutZThenXThenY) {
    // Right goes up about z, up goes forward about x, forward goes right about y.
    EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * Vec3(1, 0, 0), Vec3(1, 0, 0)), 1e-5f);
    EXPECT_LT(glm::distance(ToEuler(FromEuler({20, -30, 200})), Vec3(20, 330, 200)), 1e-3f);
}
