/*
 * Checks angle, jump, statistics, sine table, easing and assignment helpers. Most tests run a
 * table of inputs and expected values through one function. Two check by a second route instead:
 * NormsInv is fed back through the normal distribution, and LAPSolver is compared with a search
 * over all assignments. Exact comparison is used where the arithmetic allows it, a tolerance
 * elsewhere.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "framework/core/math/EasingUtil.h"
#include "framework/core/math/LAPSolver.h"
#include "framework/core/math/MathUtil.h"
#include "framework/core/math/SinLookup.h"

using namespace Tavrin;
using Engine::Vec3;
using Floats = std::vector<float>;
using Costs = DenseArray<float>;

TEST(MathUtil, HandlesAnglesOfAnySize) {
    // 1e10 is 27,777,777 full turns plus 280. Full turns do not all end alike: 720 becomes 360,
    // while -360 becomes 0.
    for (auto [angle, positive] : {std::pair{-30.f, 330.f}, {0, 0}, {-360, 0}, {720, 360}, {1e10f, 280}})
        EXPECT_EQ(MathUtil::ToPositiveAngle(angle), positive) << angle;
    EXPECT_TRUE(std::isnan(MathUtil::ToPositiveAngle(INFINITY)));
    EXPECT_EQ(MathUtil::BetweeenAngle(350, 10), 20);
    for (float x : {0.f, 10.f, 180.f}) EXPECT_EQ(MathUtil::IsAngleBetween(x, 350, 10), x == 0) << x;
    EXPECT_NEAR(MathUtil::AngleY({1, 0, 0}, {9, 1, 9}), 45, 1e-3);
}

TEST(MathUtil, FollowsDirectionsAndJumps) {
    EXPECT_EQ(MathUtil::MoveByDirectionIndex(MathUtil::AddDirectionIndex(0, -1), {1, 1, 1}, 2), Vec3(3, 1, 1));
    // Direction 1 points to negative x and 2 to positive z, so (-1, 0, 1) is past the origin in
    // just these two. 4 is no direction and gives false.
    for (int direction = 0; direction < 5; ++direction)
        EXPECT_EQ(MathUtil::IsPast(direction, {-1, 0, 1}, {}), direction == 1 || direction == 2) << direction;
    // Rising at 2 against gravity 4 takes 2 * 2 / 4 = 1 second in the air, and a speed of 3 covers
    // 3 in that time.
    EXPECT_EQ(MathUtil::CalcJumpDistance(3, 2, 4), 3);
    EXPECT_EQ(MathUtil::GetJumpTrajectory(1, 2, 4, 3), (std::vector<Vec3>{{0, 0, 0}, {0.5f, 0.5f, 0}, {1, 0, 0}}));
}

TEST(Statistics, TheMedianIsTheMiddleValue) {
    // The values need not be sorted. With an even count the lower middle value is taken, not the
    // mean: 1, 2, 3, 4 gives 2.
    const std::pair<Floats, float> cases[] = {{{7}, 7}, {{3, 1, 2}, 2}, {{4, 1, 3, 2}, 2}, {{5, 1, 4, 2, 3}, 3}};
    for (const auto& [values, median] : cases) EXPECT_EQ(MathUtil::Median(values), median);
    EXPECT_THROW(MathUtil::Median({}), std::out_of_range);
    // Squared deviations 4 + 0 + 4 are divided by n - 1 = 2, not by 3.
    EXPECT_EQ(MathUtil::StdDev(Floats{1, 3, 5}), 2);
}

TEST(Statistics, NormsInvInvertsTheNormalDistribution) {
    for (float p : {1e-30f, 1e-12f, 1e-6f, 0.01f, 0.2f, 0.5f, 0.9f, 0.975f}) {
        const double z = (MathUtil::NormsInv(p, 10, 2) - 10) / 2;
        // Dividing by p makes the error relative; an absolute limit of 1e-4 would let any tiny
        // result pass for 1e-30. erfc keeps its precision that far out in the tail.
        EXPECT_NEAR(std::erfc(-z / std::sqrt(2)) / 2 / p, 1, 1e-4) << p;
    }
    EXPECT_EQ(MathUtil::NormsInv(0, 0, 0), -INFINITY);
    EXPECT_THROW(MathUtil::NormsInv(1.5f, 0, 1), std::invalid_argument);
    EXPECT_THROW(MathUtil::NormsInv(0.5f, 0, -1), std::invalid_argument);
}

TEST(SinLookup, ReadsTheNearestTruncatedEntry) {
    for (auto [k, sine] :
         {std::pair{0, 0.f}, {1, 0.000174f}, {100, 0.017452f}, {4500, 0.707106f}, {8999, 0.999999f}, {9000, 1}})
        EXPECT_EQ(SinLookup::SIN90[k], sine) << k;
    // Table steps are 0.01 degrees: 0.004 rounds to entry 0 and 0.005 to entry 1. Entries are cut
    // to six decimals, so even 30 degrees gives 0.499999.
    for (auto [deg, sine] : {std::pair{30.f, 0.499999f}, {450, 1}, {-90, -1}, {0.004f, 0}, {0.005f, 0.000174f}})
        EXPECT_EQ(SinLookup::Sin(deg), sine) << deg;
    for (float deg = -720; deg < 720; deg += 17)
        EXPECT_NEAR(SinLookup::Cos(deg), std::cos(deg * Engine::DEG_TO_RAD), 1e-5) << deg;
    // The angle rounds to 90.00, where the cosine entry is 0.
    EXPECT_EQ(SinLookup::Tan(90.004f), INFINITY);
    EXPECT_THROW(SinLookup::Sin(-721), std::out_of_range);
    EXPECT_THROW(SinLookup::Cos(NAN), std::out_of_range);
}

TEST(EasingUtil, CurvesPassThroughTheirKnownPoints) {
    using namespace EasingUtil;
    const std::tuple<Equation*, float, float> cases[] = {{Linear, 2, 2},
                                                         {QuadIn, 0.5f, 0.25f},
                                                         {QuadOut, 0.5f, 0.75f},
                                                         {QuadInOut, 0.75f, 0.875f},
                                                         {QuadOutIn, 0.25f, 0.375f},
                                                         {QuadOutIn, 0.75f, 0.625f},
                                                         {CubicOut, 0.5f, 0.875f},
                                                         {QuartInOut, 0.25f, 0.03125f},
                                                         {QuintIn, 0.5f, 0.03125f},
                                                         {SineIn, 0.5f, 0.29289f},
                                                         {SineOut, 1, 1},
                                                         {SineInOut, 0.25f, 0.14645f},
                                                         {ExpoIn, 0, 1.f / 1024},
                                                         {ExpoInOut, 1, 1 - 1.f / 2048},
                                                         {CircOut, 0.4f, 0.8f},
                                                         {BackOut, 0.5f, 1.0877f},
                                                         {BackInOut, 0.25f, -0.09968f},
                                                         {BounceOut, 0.5f, 0.765625f},
                                                         {BounceIn, 0, 0},
                                                         {BounceInOut, 0.75f, 0.88281f},
                                                         {ElasticIn, 0, -0.00049f},
                                                         {ElasticOut, 0.15f, 1.35355f},
                                                         {ElasticOut, 1, 1},
                                                         {ElasticInOut, 0.6125f, 1.10511f}};
    int row = 0;
    // The arguments are time, start, change and duration, so the table's time and value are
    // fractions of 4 and 2. Time is not clamped: Linear at 2 reaches twice the change.
    for (auto [curve, time, value] : cases) EXPECT_NEAR(curve(time * 4, 3, 2, 4), 3 + 2 * value, 1e-4) << row++;
    EXPECT_EQ(Punch(1, 5, 1, 1), 1);
    EXPECT_NEAR(Punch(0.075f, 5, 1, 1), 1.5946f, 1e-4);
}

TEST(EasingUtil, SpringsStepByMillisecondsAndCurvesFollowTheirControls) {
    // Time is rounded to whole milliseconds, so 0.4 ms makes no step. 0.1 s makes 100 steps of 10
    // * 0.001 each, and 1 - 0.99^100 is 0.634.
    EXPECT_EQ(EasingUtil::SpringLerp(10, 0.0004f), 0);
    EXPECT_NEAR(EasingUtil::SpringLerp(10, 0.1f), 0.634, 1e-3);
    // 2000 * 0.001 would cover the gap twice per step, bouncing between 11 and 3. Landing on 7
    // needs the step limited to the whole gap.
    EXPECT_EQ(EasingUtil::SpringLerp(3, 7, 2000, 0.01f), 7);
    // The end point comes second, before the controls. At 0.5 the end weighs 0.25 and the control
    // 0.5, which gives x = 1 and y = 2.
    EXPECT_EQ(EasingUtil::Bezier2({}, {4, 0, 0}, {0, 4, 0}, 0.5f), Vec3(1, 2, 0));
    EXPECT_EQ(EasingUtil::Bezier3({}, {64, 0, 0}, {0, 64, 0}, {0, 0, 64}, 0.25f), Vec3(1, 27, 9));
}

TEST(LAPSolver, PadsToASquare) {
    const std::tuple<Costs, std::vector<int>, float> cases[] = {
        {Costs(), {}, 0},
        {Costs::FromRows({{4, 1, 3}, {2, 0, 5}, {3, 2, 2}}), {1, 0, 2}, 5},
        {Costs::FromRows({{1, 2, 3}, {3, 2, 1}}), {0, 2, 1}, 10002},
        {Costs::FromRows({{5, 5}, {1, 9}, {9, 1}}), {1, 2, 0}, 10002}};
    // rowsol is indexed by column and holds rows. In the last case columns 0 and 1 go to rows 1
    // and 2 for 1 each, and the added column 2 takes row 0 at the padding cost of 10000.
    for (const auto& [costs, assignment, total] : cases) {
        std::vector<int> rowsol{9};
        EXPECT_EQ(LAPSolver::Solve(costs, rowsol), total);
        EXPECT_EQ(rowsol, assignment);
    }
    std::vector<int> rowsol;
    for (float cost : {10000.f, NAN, -INFINITY})
        EXPECT_THROW(LAPSolver::Solve(Costs(2, 2, cost), rowsol), std::invalid_argument);
}

TEST(LAPSolver, AgreesWithBruteForce) {
    for (int round = 0; round < 1000; ++round) {
        Costs costs(MathUtil::RandomRange(1, 6), MathUtil::RandomRange(1, 6));
        const int spread = round % 2 ? 2 : 9999; // A narrow spread makes many ties.
        for (int i = 0; i < costs.length(); ++i) costs[i] = float(MathUtil::RandomRange(-spread, spread));

        std::vector<int> columns(std::max(costs.rows(), costs.cols())), rowsol;
        std::iota(columns.begin(), columns.end(), 0);
        float least = INFINITY;
        // next_permutation reaches every order only from a sorted start, which iota provides.
        do {
            float total = 0;
            for (int row = 0; int column : columns) {
                total += row < costs.rows() && column < costs.cols() ? costs(row, column) : LAPSolver::BIG;
                ++row;
            }
            least = std::min(least, total);
        } while (std::ranges::next_permutation(columns).found);

        // Costs are whole numbers and totals stay far below 2^24, so float sums are exact. Ties
        // allow several best assignments, hence only the total and the validity of rowsol are
        // compared.
        ASSERT_EQ(LAPSolver::Solve(costs, rowsol), least) << round;
        ASSERT_TRUE(std::ranges::is_permutation(rowsol, columns)) << round;
    }
}
