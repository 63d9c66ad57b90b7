/*
 * Checks collision tests, segment and triangle geometry, 3x3 matrices, Poisson disk sampling and
 * vector, rotation and plane helpers. Most expectations are exact values at boundaries, where a
 * changed comparison shows first. The sampler is random, so its tests check spacing, bounds and
 * coverage instead of positions. One of them drives it by hand: Settings fixes the grid measures,
 * State carries the grid and point lists, AddFirstPoint seeds them and AddNextPoint extends them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <list>

#include "framework/core/geometry/CollisionUtil.h"
#include "framework/core/geometry/GeomUtil.h"
#include "framework/core/geometry/Matrix3x3.h"
#include "framework/core/geometry/PoissonDiskSampler.h"
#include "framework/core/text/StringExtension.h"
#include "framework/core/vectors/BoundsExtension.h"
#include "framework/core/vectors/PlaneExtension.h"
#include "framework/core/vectors/QuaternionExtension.h"
#include "framework/core/vectors/Vector2Extension.h"
#include "framework/core/vectors/Vector3Extension.h"

using namespace Tavrin;
using namespace Engine;

TEST(CollisionUtil, TouchingIsNoHit) {
    EXPECT_FALSE(CollisionUtil::IsHitCircleCircle(0, 0, 1, 2, 0, 1));
    EXPECT_TRUE(CollisionUtil::IsHitCircleCircle(0, 0, 1, 1.9f, 0, 1));
    EXPECT_FALSE(CollisionUtil::IsHitLineCircle({0, 0}, {10, 0}, {5, 1}, 1));
    EXPECT_TRUE(CollisionUtil::IsHitLineCircle({0, 0}, {10, 0}, {12, 0}, 2.5f));
    EXPECT_FALSE(CollisionUtil::IsHitLineCircle({0, 0}, {10, 0}, {13, 0}, 2.5f));
    EXPECT_FALSE(CollisionUtil::IsHitLineCircle({0, 0}, {0, 0}, {0, 0}, 1));
    // The centre itself belongs to quadrant 1, but a point straight to its left belongs to 3, not
    // 2.
    for (auto [x, y, quadrant] : {std::tuple{0, 0, 1}, {-1, 1, 2}, {-1, 0, 3}, {1, -1, 4}})
        EXPECT_EQ(CollisionUtil::GetQuadrant(0, 0, x, y), quadrant);
}

TEST(GeomUtil, FindsPointsInTrianglesOfEitherWinding) {
    const Vec2 a(0, 0), b(4, 0), c(0, 4);
    // (2, 0) lies on the edge from a to b. Such a point counts as inside for the counterclockwise
    // order and outside for the clockwise one.
    for (auto [p, counterClockwise, clockwise] :
         {std::tuple{Vec2(1, 1), true, true}, {Vec2(3, 3), false, false}, {Vec2(2, 0), true, false}}) {
        EXPECT_EQ(GeomUtil::PointInTriangle2D(p, a, b, c), counterClockwise);
        EXPECT_EQ(GeomUtil::PointInTriangle2D(p, a, c, b), clockwise);
    }
}

TEST(GeomUtil, IntersectsSegments) {
    const std::tuple<Vec2, Vec2, std::optional<Vec2>> cases[] = {
        {{1, -1}, {1, 1}, Vec2(1, 0)},   {{2, 0}, {5, 5}, Vec2(2, 0)}, {{3, -1}, {3, 1}, {}},
        {{3, 0}, {1, 0}, Vec2(1.5f, 0)}, {{3, 0}, {4, 0}, {}},         {{0, 1}, {2, 1}, {}}};
    for (auto [b1, b2, expected] : cases) {
        // Starting at (9, 9) shows that a miss overwrites the point with zero. For collinear
        // segments the result is the middle of the overlap: x from 1 to 2 gives 1.5.
        Vec2 point(9);
        EXPECT_EQ(GeomUtil::IntersectLineSegments2D({0, 0}, {2, 0}, b1, b2, point), expected.has_value());
        EXPECT_EQ(point, expected.value_or(Vec2()));
    }
}

TEST(Matrix3x3, AppliesTheLeftFactorFirstAndInverts) {
    const auto turn = Matrix3x3::CreateRotation(90), move = Matrix3x3::CreateTranslation({1, 0});
    const auto trs = Matrix3x3::CreateTRS({1, 2}, 90, {2, 3});
    // The turn takes (1, 0) to (0, 1) and the move then gives (1, 1). With the right factor first
    // the result would be (0, 2).
    EXPECT_TRUE(Vector2Extension::SafeEquals(turn * move * Vec2(1, 0), Vec2(1, 1)));
    EXPECT_TRUE(Vector3Extension::SafeEquals(trs * Vec3(1, 0, 7), Vec3(1, 4, 7)));
    EXPECT_TRUE(Vector2Extension::SafeEquals(trs.Invert() * Vec2(1, 4), Vec2(1, 0)));
    EXPECT_THROW(Matrix3x3::CreateScale({0, 1}).Invert(), std::domain_error);
    EXPECT_EQ(Matrix3x3({2, 0, 5, 0, 3, 6, 0, 0, 1}).Transpose().ToString(),
              "[Matrix3x3: det=6 m00=2, m01=0, m02=0, m10=0, m11=3, m12=0, m20=5, m21=6, m22=1]");
}

TEST(PoissonDiskSampler, FillsTheAreaAndKeepsTheDistance) {
    const auto rectangle = PoissonDiskSampler::SampleRectangle({-8, 2}, {4, 7}, 1);
    const auto disc = PoissonDiskSampler::SampleCircle({10, -10}, 4, 1);
    for (const auto& points : {rectangle, disc})
        for (size_t i = 0; i < points.size(); ++i)
            for (size_t j = 0; j < i; ++j) EXPECT_GE(glm::distance(points[i], points[j]), 1);
    for (Vec2 point : rectangle) EXPECT_EQ(point, glm::clamp(point, Vec2(-8, 2), Vec2(4, 7)));
    for (Vec2 point : disc) EXPECT_LE(glm::distance(point, Vec2(10, -10)), 4);
    // Looks for bare patches along the far edge. A fully packed area has a sample less than 1 from
    // any spot; the limit of 2 allows for gaps that random candidates missed.
    for (float x = -8; x <= 4; ++x)
        EXPECT_TRUE(std::ranges::any_of(rectangle, [&](Vec2 p) { return glm::distance(p, Vec2(x, 7)) < 2; })) << x;
}

TEST(PoissonDiskSampler, GrowsOnePointAtATimeAroundAnother) {
    const PoissonDiskSampler::Settings settings({0, 0}, {10, 5}, 0, std::sqrt(2.f));
    EXPECT_EQ(settings.center, Vec2(5, 2.5f));
    EXPECT_EQ(settings.dimensions, Vec2(10, 5));
    // The cell size is the minimum distance over the square root of 2, so a cell's diagonal equals
    // that distance and two samples cannot share a cell's interior. The grid gets one cell more
    // than 10 / 1 and 5 / 1.
    EXPECT_FLOAT_EQ(settings.cellSize, 1);
    EXPECT_EQ(std::pair(settings.gridWidth, settings.gridHeight), std::pair(11, 6));

    PoissonDiskSampler::State state(settings);
    PoissonDiskSampler::AddFirstPoint(settings, state);
    ASSERT_EQ(state.points.size(), 1u);
    const Vec2 first = state.points[0];
    const Vec2 cell = PoissonDiskSampler::Denormalize(first, settings.topLeft, settings.cellSize);
    EXPECT_EQ(state.grid(int(cell.y), int(cell.x)), first);

    int kept = 0;
    // Each try adds one point or none, and a kept point joins both lists. Failed tries do not
    // retire the point they start from, so the lists stay equal.
    for (int i = 0; i < 200; ++i) kept += PoissonDiskSampler::AddNextPoint(first, settings, state);
    ASSERT_GT(kept, 0);
    EXPECT_EQ(state.points.size(), size_t(kept) + 1);
    EXPECT_EQ(state.activePoints, state.points);
    for (size_t i = 1; i < state.points.size(); ++i) {
        const float distance = glm::distance(state.points[i], first);
        EXPECT_TRUE(distance >= settings.minimumDistance && distance <= 2 * settings.minimumDistance + 1e-4f);
    }

    // Around a corner of a disc's square, every candidate falls outside the disc.
    const PoissonDiskSampler::Settings disc({-1, -1}, {1, 1}, 1, 1.5f);
    PoissonDiskSampler::State corner(disc);
    // (-3, -3) is about 4.24 from the centre and candidates reach 2 * 1.5 = 3 at most, so they
    // stay at least 1.24 away, beyond the radius of 1.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(PoissonDiskSampler::AddNextPoint({-3, -3}, disc, corner));
    EXPECT_TRUE(corner.points.empty());
}

TEST(PoissonDiskSampler, EndsOnDegenerateArguments) {
    EXPECT_EQ(PoissonDiskSampler::SampleRectangle({0, 0}, {9, 9}, 1, 0).size(), 1u);
    // The disc is so tiny that a random spot in the 99 by 99 box practically never hits it, yet
    // sampling still has to end with one point.
    EXPECT_EQ(PoissonDiskSampler::Sample({0, 0}, {99, 99}, 1e-9f, 1, 30).size(), 1u);
    for (float distance : {0.f, -1.f, NAN, 1e-9f})
        EXPECT_THROW(PoissonDiskSampler::SampleCircle({}, 1, distance), std::invalid_argument) << distance;
    for (float radius : {-1.f, NAN, INFINITY})
        EXPECT_THROW(PoissonDiskSampler::SampleCircle({}, radius, 1), std::invalid_argument) << radius;
}

TEST(VectorExtension, ReducesComponentByComponent) {
    EXPECT_EQ(Vector2Extension::Min(std::vector<Vec2>{{1, 5}, {3, 2}}), Vec2(1, 2));
    EXPECT_EQ(Vector3Extension::Max(std::list<Vec3i>{{1, 5, 0}, {3, 2, -1}}), Vec3i(3, 5, 0));
    EXPECT_EQ(Vector2Extension::Avg(std::list<Vec2>{{1, 5}, {3, 2}}), Vec2(2, 3.5f));
    EXPECT_THROW(Vector2Extension::Min(std::vector<Vec2>()), std::out_of_range);
    EXPECT_TRUE(Vector2Extension::IsZero(Vec2(0.02f, 0.02f)));
    EXPECT_FALSE(Vector2Extension::IsZero(Vec2(0.03f, 0.02f)));
}

TEST(VectorExtension, SnapsAnglesWithHalvesToEven) {
    // Yaw is divided by 90 and halves go to the even index: 135 gives 1.5 and so 2, 225 gives 2.5
    // and also 2. 315 gives 3.5, rounds to 4 and wraps to 0.
    for (auto [yaw, index] : {std::pair{45, 0}, {46, 1}, {135, 2}, {225, 2}, {315, 0}, {-90, 3}}) {
        EXPECT_EQ(Vector2Extension::ToDirIndex(Vec2(0, yaw)), index) << yaw;
        EXPECT_EQ(QuaternionExtension::ToDirIndex(FromEuler({0, yaw, 0})), index) << yaw;
    }
    // The index tells which way the second point lies, height ignored: from (4, 0, 2) to (1, 9, 2)
    // x falls, giving 1. The same spot gives 2, and a point off in both x and z gives -1.
    for (auto [point, side] : {std::pair{Vec3(1, 0, 5), 0}, {{4, 0, 2}, 1}, {{1, 0, 2}, 2}, {{0, 0, 2}, 3}, {{}, -1}})
        EXPECT_EQ(Vector3Extension::ToDirIndex(point, {1, 9, 2}), side);
    EXPECT_EQ(Vector3Extension::ToPositive(Vec3(-90, 720, 370)), Vec3(270, 0, 10));
    EXPECT_EQ(Vector2Extension::ToQuaternion(Vec2(10, 20), COORDINATE_SYSTEM::toTavrin), FromEuler({-10, 200, 0}));
    EXPECT_TRUE(
        Vector3Extension::SafeEquals(Vector3Extension::LookRotationY({}, {10, 0, 20}, {-5, 0, 0}), Vec3(10, 90, 20)));
}

TEST(VectorExtension, CodesAreAlikeInEveryCulture) {
    Culture::SetCurrent(Culture::FromName("de-DE"));
    // German numbers use a decimal comma, which could not be told from the comma between
    // components.
    EXPECT_EQ(Vector3Extension::ToStringCode(Vec3(1.26f, 2, -0.5f), 1), "1.3,2,-0.5");
    EXPECT_EQ(Vector2Extension::ToStringCodeRound(Vec2(2.5f, 3.5f), 10, 20, ":"), "12:24");
    EXPECT_EQ(Vector2Extension::ToStringCodeCompact(Vec2(1.23456f, 0)), "1.235,");
    EXPECT_EQ(Vector3Extension::ToStringCodeCompact(Vec3(0, 90, 0)), ",90.00001,");
    EXPECT_EQ(Vector3Extension::ToStringCodeCompact(Vec3(), ",", false), "0,0,0");

    // Whole quarter turns about y shrink to their index. Other angles keep the three-part form,
    // and ToQuaternion must read both.
    for (auto [yaw, code] : {std::pair{0, ""}, {90, "1"}, {180, "2"}, {270, "3"}, {45, ",45,"}}) {
        const Quat rotation = FromEuler({0, yaw, 0});
        EXPECT_EQ(QuaternionExtension::ToStringCodeCompact(rotation), code);
        EXPECT_TRUE(QuaternionExtension::SafeEquals(StringExtension::ToQuaternion(code), rotation, 0.001f, false));
    }
}

TEST(PlaneExtension, HitsOnlyWhatLiesAhead) {
    // Normal (0, 1, 0) with distance -2 is the plane y = 2. From the origin it lies above, so a
    // downward ray misses, and the miss resets the point to zero.
    const Plane floor{{0, 1, 0}, -2};
    Vec3 point;
    EXPECT_TRUE(PlaneExtension::RayIntersectionPoint(floor, {{1, 5, 1}, {0, -1, 0}}, point));
    EXPECT_EQ(point, Vec3(1, 2, 1));
    for (Vec3 direction : {Vec3(0, -1, 0), Vec3(1, 0, 0)})
        EXPECT_FALSE(PlaneExtension::RayIntersectionPoint(floor, {{}, direction}, point));
    EXPECT_EQ(point, Vec3());
    EXPECT_EQ(PlaneExtension::Flattened({1, 2, 3}, {0, 0, 5}), Vec3(1, 2, 0));
    EXPECT_EQ(PlaneExtension::Flattened({1, 2, 3}, {}), Vec3(1, 2, 3));
    EXPECT_EQ(BoundsExtension::Top({{}, {2, 3, 1}}), -3);
}
