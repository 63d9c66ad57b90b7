/*
 * Checks the random generators, the PRNG that turns their draws into results, and the MathUtil
 * draws. Generators are compared with fixed outputs. PRNG is fed scripted draws between 0 and 1,
 * so its arithmetic can be checked exactly, while the unscripted MathUtil draws are sampled many
 * times and judged by the set of values seen. The last test runs the reporting component for a
 * frame and reads its log.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "framework/core/CoreTypes.h"
#include "framework/core/math/MathUtil.h"
#include "framework/core/random/EngineRandom.h"
#include "framework/core/random/MersenneTwister.h"
#include "framework/core/random/PRNG.h"
#include "framework/core/random/SystemRandom.h"
#include "framework/core/random/TestPRNG.h"
#include "framework/core/random/Xor128.h"
#include "framework/core/random/XorshiftPlus.h"
#include "platform/assets/Templates.h"
#include "platform/scene/SceneObject.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

using namespace Tavrin;

namespace {

/// Gives the listed draws, and throws when asked for more.
struct ScriptedDraws : IRandomNumberGenerator {
    explicit ScriptedDraws(std::vector<float> draws) : draws(std::move(draws)) {}
    void Seed(uint32_t) override {}
    // The checked access makes an unexpected extra draw fail the test. An empty script therefore
    // proves that a call takes no draw at all.
    float Next() override { return draws.at(taken++); }

    std::vector<float> draws;
    size_t taken = 0;
};

PRNG<> Drawing(std::vector<float> draws) {
    return PRNG<>(ScriptedDraws(std::move(draws)));
}

void ExpectOutputs(IRandomNumberGenerator&& rng, int bits, std::initializer_list<uint64_t> outputs) {
    // The integer is rounded to a float and divided by 2^bits: 3420425268 / 2^32 is about 0.796.
    // Rounding can carry an output just below 2^32 up to it, which makes a draw of exactly 1
    // possible.
    for (uint64_t output : outputs) EXPECT_EQ(rng.Next(), std::ldexp(float(output), -bits)) << output;
}

template <class Draw>
std::set<int> Outcomes(Draw draw) {
    std::set<int> seen;
    // With a handful of likely values, a thousand draws make missing one of them practically
    // impossible.
    for (int i = 0; i < 1000; ++i) seen.insert(draw());
    return seen;
}

} // namespace

TEST(Generators, GiveTheirKnownSequences) {
    ExpectOutputs(Xor128(), 32, {3420425268, 1339415119, 952244575});
    ExpectOutputs(Xor128("abé"), 32, {3377716675, 1778954837, 3499106203});
    ExpectOutputs(Xor128("aa"), 32, {0, 0});
    // 5489 is the default seed of std::mt19937, and these are that generator's first outputs.
    ExpectOutputs(MersenneTwister(5489), 32, {3499211612, 581869302, 3890346734});
    ExpectOutputs(XorshiftPlus("abc"), 64, {986502692245057825u, 1926938837038475092u, 9809469626792811101u});

    const int digestOfAbc = 0x363e99a9;
    EXPECT_EQ(SystemRandom("abc").Next(), SystemRandom(digestOfAbc).Next());
    // This draw is stored before the second generator is seeded, so the two cannot interleave even
    // if they share state.
    const float engineDraw = EngineRandom("abc").Next();
    EXPECT_EQ(EngineRandom(digestOfAbc).Next(), engineDraw);
}

TEST(PRNG, ADrawOfOneStaysInBounds) {
    EXPECT_EQ(Drawing({1}).Range(3, 1), 3);
    // The span holds 2^32 values, more than an int can count.
    EXPECT_EQ(Drawing({1}).Range(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_EQ(Drawing({1}).RandomString(1), "?");
    EXPECT_EQ(Drawing({1}).Choice(std::vector{4, 5}), 5);
    EXPECT_TRUE(std::isfinite(Drawing({0, 1}).Gauss(0, 1)));
    std::vector list{1, 2, 3};
    EXPECT_EQ(Drawing({1, 1}).Shuffle(list), (std::vector{3, 1, 2}));
}

TEST(PRNG, MapsDrawsToResults) {
    EXPECT_EQ(Drawing({}).Range(5, 5), 5);
    EXPECT_FALSE(Drawing({}).RandomBool(0));
    EXPECT_EQ(Drawing({0.1f}).Range(-2, 2), -1);
    // Reversed bounds are swapped first: 1 + 0.25 * 4 = 2.
    EXPECT_EQ(Drawing({0.25f}).Range(5.f, 1.f), 2);
    EXPECT_EQ(Drawing({0.7f}).Range(1, 3, 10, 12), 11);
    // The two ranges are laid end to end, 4 wide in all. 0.75 * 4 = 3 runs 1 past the first range
    // and so lands at 10 + 1.
    EXPECT_EQ(Drawing({0.75f}).Range(1.f, 3.f, 10.f, 12.f), 11);
    // The peak defaults to the middle, 15. Above it the result is 20 - 10 * sqrt((1 - 0.875) *
    // 0.5) = 17.5.
    EXPECT_EQ(Drawing({0.875f}).Triangular(10, 20), 17.5f);
    for (auto [draw, index] : {std::pair{0.3f, 0}, {0.34f, 2}, {0.99f, 2}})
        EXPECT_EQ(Drawing({draw}).Choice(std::vector{2, -1, 3, 0}, 5), index) << draw;
    EXPECT_THROW(Drawing({0}).Choice(std::vector{0}, 5), std::out_of_range);
    EXPECT_THROW(Drawing({0}).Choice(std::vector<int>()), std::out_of_range);

    // One pair of draws serves two results. The angle is a quarter turn and the radius sqrt(-2 *
    // ln(e^-2)) = 2, so the cosine gives 10 + 3 * 0 and the sine, kept for the second call, 10 + 3
    // * 2.
    PRNG<> pair = Drawing({0.25f, 1 - std::exp(-2.f)});
    EXPECT_NEAR(pair.Gauss(10, 3), 10, 1e-4);
    EXPECT_NEAR(pair.Gauss(10, 3), 16, 1e-4);
}

TEST(MathUtil, DrawsReachEveryValueOfTheirRangeAndNoOther) {
    using namespace MathUtil;
    EXPECT_EQ(Outcomes([] { return RandomRange(5, 3); }), (std::set{3, 4, 5}));
    // Counting the values as upper bound plus one would overflow here.
    EXPECT_EQ(Outcomes([] { return RandomRange(INT_MAX - 1, INT_MAX); }), (std::set{INT_MAX - 1, INT_MAX}));
    EXPECT_EQ(Outcomes([] { return RandomRange(1, 3, 10, 12); }), (std::set{1, 2, 3, 11, 12}));
    EXPECT_EQ(Outcomes([] { return int(RandomRangeFloat(3, 1)); }), (std::set{1, 2}));
    EXPECT_EQ(Outcomes([] { return RandomChoice(std::vector{0, 3, 0, 1}, 4); }), (std::set{1, 3}));
    EXPECT_EQ(Outcomes([] { return TriangularRandomRange(1, 3, 0.5f, 0, 2); }), (std::set{1, 2, 3}));
    EXPECT_THROW(Random(-1), std::out_of_range);
}

TEST(MathUtil, TheSeededSequenceIsFixed) {
    // The calls advance one shared sequence, so adding or moving a call changes what the later
    // ones return.
    for (int expected : {4, 7, 3, 0, 4}) EXPECT_EQ(MathUtil::SeedRandomRange(9), expected);
    EXPECT_EQ(MathUtil::SeedRandomRange(0, 9, 6), 4);
}

TEST(TestPRNG, ReportsOnEveryGenerator) {
    RegisterCoreTypes();
    const LogCapture log(Engine::LogLevel::Info);
    const Engine::SceneObject& bench = Engine::Templates::Parse(R"({"TestPRNG": {"count": 100}})");
    EXPECT_EQ(Engine::SceneObject::Instantiate(bench).GetComponent<TestPRNG>()->count, 100);
    Frames::Run();
    for (std::string name : {"EngineRandom", "SystemRandom", "MersenneTwister", "Xor128", "XorshiftPlus"})
        EXPECT_TRUE(log.Contains(" - " + name + ": ")) << name;
}
