/*
 * Pins the results of the list, array, dictionary, enum, grid, ring buffer and cache helpers on
 * inputs small enough to work out by hand. Each test builds its own containers. In the grid, ring
 * and cache tests a single object is changed step by step, so an expectation there depends on all
 * the calls before it. Refused input is recognised by its exception type, tolerated input by the
 * value that comes back.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <map>
#include <numeric>
#include <set>

#include "framework/core/collections/ArrayExtension.h"
#include "framework/core/collections/CircularBuffer.h"
#include "framework/core/collections/DictionaryExtension.h"
#include "framework/core/collections/EnumExtension.h"
#include "framework/core/collections/EnumWrapper.h"
#include "framework/core/collections/GridExtension.h"
#include "framework/core/collections/LRUCache.h"
#include "framework/core/collections/ListUtil.h"
#include "framework/core/random/SeededRandom.h"
#include "tests/support/LogCapture.h"

using namespace Tavrin;
using Ints = std::vector<int>;
using Texts = std::vector<std::string>;
using Grid = DenseArray<int>;

namespace {
enum class Suit { Clubs, Hearts, Spades };
ENGINE_ENUM(Suit, Clubs, Hearts, Spades)
enum class Shade { Dark, Light, Pale = Light };
// Light and Pale share the value 1, which is why EnumWrapper later refuses this enum with
// logic_error.
ENGINE_ENUM(Shade, Dark, Light, Pale)
} // namespace

TEST(ListExtension, IndexesWrapOrAreRefused) {
    Ints list{1, 2, 3};
    EXPECT_EQ(ListExtension::Get(list, -1), 3);
    EXPECT_EQ(ListExtension::Get(list, -3), 1);
    EXPECT_EQ(ListExtension::Get(list, 4), 2);
    EXPECT_THROW(ListExtension::Get(list, -4), std::out_of_range);
    EXPECT_THROW(ListExtension::Get(Ints(), 0), std::out_of_range);
    EXPECT_THROW(ListExtension::With(list, 3, 0), std::out_of_range);
    // Swap does not wrap its indexes as Get does. Both calls name an index outside 0 to 2 and the
    // list stays 1, 2, 3; a wrapped -1 would have turned it into 3, 2, 1.
    ListExtension::Swap(list, -1, 0);
    ListExtension::Swap(list, 0, 3);
    EXPECT_EQ(ListExtension::Splice(list, -2, 9), (Ints{1, 2, 3}));
    EXPECT_EQ(ListExtension::Splice(list, 1, 1), Ints{2});
    EXPECT_TRUE(ListExtension::IsNullOrEmpty(static_cast<Ints*>(nullptr)));
    EXPECT_FALSE(ListExtension::IsNullOrEmpty(std::optional(list)));
}

TEST(ListExtension, RandomPicksKeepTheElements) {
    const Ints ordered = ListUtil::NumericArray(20);
    SeededRandom rnd(1);
    Ints a = ordered, b = ordered;
    // Twenty elements have 20! orders, so getting the original one back by chance is negligible.
    // Asking Sample for 99 yields the 20 there are.
    for (const Ints& mixed : {ListExtension::Shuffle(a), ListExtension::Shuffle(b, rnd),
                              ListExtension::Sample(ordered, 99), ListExtension::Sample(ordered, rnd, 20)}) {
        EXPECT_NE(mixed, ordered);
        EXPECT_TRUE(std::ranges::is_permutation(mixed, ordered));
    }
    EXPECT_EQ(ListExtension::Sample(ordered, 0), Ints());
    EXPECT_EQ(ListExtension::Choice(Ints()), 0);
    EXPECT_EQ(ListExtension::Choice(Ints{7}, rnd), 7);

    std::vector<std::pair<int, int>> draws;
    Ints three(3);
    // The callback records each request and returns its first bound, so elements stay put. The end
    // is exclusive, and three elements take two draws because the last has no choice left.
    ListExtension::ShuffleWith(three, [&](int first, int end) { return draws.emplace_back(first, end).first; });
    EXPECT_EQ(draws, (decltype(draws){{0, 3}, {1, 3}}));
}

TEST(ListExtension, ForEachSeesWhatTheActionAdds) {
    Ints list{3};
    // n is a copy, so it survives push_back moving the storage. 3 adds 2, 2 adds 1, and 1 adds
    // nothing, which ends the walk.
    ListExtension::ForEach(list, [&](int n) {
        if (n > 1) list.push_back(n - 1);
    });
    EXPECT_EQ(ListExtension::Join(list, "-"), "3-2-1");
}

TEST(ListExtension, ConvertsAndClones) {
    EXPECT_EQ(ListExtension::ToIntArray(Texts{"4", ""}), (Ints{4, 0}));
    EXPECT_THROW(ListExtension::ToFloatArray(Texts{"x"}), Engine::FormatError);

    struct Sheep {
        std::unique_ptr<Sheep> Clone() const { return std::make_unique<Sheep>(*this); }
        int age;
    };
    const std::vector flock{std::make_shared<Sheep>(Sheep{6})};
    const auto clones = ListExtension::Clone(flock);
    EXPECT_NE(clones[0], flock[0]);
    EXPECT_EQ(clones[0]->age, 6);
}

TEST(ArrayExtension, SearchesWithinTheGivenStretch) {
    const std::array values{5, 7, 5};
    EXPECT_EQ(ArrayExtension::IndexOf(values, 5, 1), 2);
    // The last two arguments are start and count: one slot from index 1 holds just the 7.
    // LastIndexOf reads backward from its start, so start 1 still reaches index 0.
    EXPECT_EQ(ArrayExtension::IndexOf(values, 5, 1, 1), -1);
    EXPECT_EQ(ArrayExtension::LastIndexOf(values, 5), 2);
    EXPECT_EQ(ArrayExtension::LastIndexOf(values, 5, 1), 0);
    EXPECT_EQ(ArrayExtension::LastIndexOf(values, 5, 1, 1), -1);
    EXPECT_THROW(ArrayExtension::IndexOf(values, 5, 2, 2), std::out_of_range);
    EXPECT_TRUE(ArrayExtension::SimilarTo(values, Ints{7, 5}));
    EXPECT_FALSE(ArrayExtension::SimilarTo(values, ArrayExtension::Add(values, 1)));
    EXPECT_EQ(ArrayExtension::Join(ArrayExtension::Concat(Texts{"x", ""}, Texts{"y"}), ","), "x,,y");
    EXPECT_EQ(ArrayExtension::FirstOrNull(std::set{4, 2}), 2);
}

TEST(DictionaryExtension, BlankValuesCountAsMissing) {
    const std::map<int, std::optional<std::string>> map{{1, "a"}, {2, ""}, {3, std::nullopt}};
    for (int key : {1, 2, 3, 4}) EXPECT_EQ(DictionaryExtension::Has(map, key), key == 1) << key;
    EXPECT_EQ(DictionaryExtension::Get(map, 2, "d"), "");
    EXPECT_EQ(DictionaryExtension::Get(map, 4, "d"), "d");
}

TEST(ListUtil, SplitValuesAlwaysAddUp) {
    EXPECT_EQ(ListUtil::SplitValues(3, 10), (Ints{4, 3, 3}));
    // -10 over 4 rounds down to -3 with 2 left over, and the first two parts take one each.
    EXPECT_EQ(ListUtil::SplitValues(4, -10), (Ints{-2, -2, -3, -3}));
    EXPECT_EQ(ListUtil::SplitValues(0, 5), Ints());
    // 16,777,219 is odd and above 2^24, so a float cannot hold it; a split computed in floats
    // would miss the total.
    for (int value : {16'777'219, INT_MAX, INT_MIN}) {
        for (int length : {1, 3, 7}) {
            const Ints parts = ListUtil::SplitValues(length, value);
            EXPECT_EQ(std::accumulate(parts.begin(), parts.end(), int64_t(0)), value);
        }
    }
}

TEST(ListUtil, BuildsRunsAndSpirals) {
    EXPECT_EQ(ListUtil::NumericArray(5, 10, -2, Ints{8, 4}), (Ints{10, 6, 2}));
    EXPECT_EQ(ListUtil::NumericArray(4, 0, 0, Ints()), Ints{0});
    EXPECT_THROW(ListUtil::NumericArray(-1), std::length_error);
    // The walk circles outward from the origin and leaves out points beyond x -1 to 2 and y 0 to
    // 1. After (-1, 0) it runs along y = -1, outside the area, and comes back in at (2, 0).
    EXPECT_EQ(ListUtil::CreateSpiralPoints(4, 2),
              (std::vector<Engine::Vec2i>{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {2, 0}, {2, 1}}));
}

TEST(Grid, RotatesMirrorsAndExpands) {
    const Grid square = Grid::FromRows({{1, 2}, {3, 4}}), wide = Grid::FromRows({{1, 2, 3}});
    EXPECT_EQ(ArrayExtension::Rotate(square, 450), Grid::FromRows({{3, 1}, {4, 2}}));
    EXPECT_EQ(ArrayExtension::Rotate(square, 180), Grid::FromRows({{4, 3}, {2, 1}}));
    EXPECT_EQ(ArrayExtension::Rotate(square, -90), Grid::FromRows({{2, 4}, {1, 3}}));
    EXPECT_EQ(ArrayExtension::FlipV(square), Grid::FromRows({{3, 4}, {1, 2}}));
    EXPECT_EQ(ArrayExtension::FlipH(wide), Grid::FromRows({{3, 2, 1}}));
    EXPECT_EQ(ArrayExtension::ExpandArray2D(wide, 1, 9).GetRow(1), (Ints{9, 1, 2, 3, 9}));
    EXPECT_THROW(ArrayExtension::Rotate90(wide), std::out_of_range);

    const LogCapture log;
    EXPECT_EQ(ArrayExtension::Rotate(square, 45), square);
    EXPECT_TRUE(log.Contains("deg=45"));
}

TEST(DenseArray, LiesColumnAfterColumnAndCopiesWhatFits) {
    // The constructor takes columns first: 3 columns of 2 cells start at 0, 2 and 4. SetRow and
    // SetColumn drop surplus values, here the 4 and the 8, and a short row is accepted too.
    Grid grid(3, 2);
    EXPECT_EQ(grid.columnIndexes(), (Ints{0, 2, 4}));
    grid.SetRow(0, {1, 2, 3, 4});
    grid.SetRow(1, {5});
    grid.SetColumn(1, {6, 7, 8});
    EXPECT_EQ(Ints(grid.begin(), grid.end()), (Ints{1, 5, 6, 7, 3, 0}));
    EXPECT_THROW(grid.SetRow(2, {}), std::out_of_range);
    EXPECT_THROW(grid.SetColumn(-1, {}), std::out_of_range);
}

TEST(EnumWrapper, HasOneSlotForEachMember) {
    EnumWrapper<Suit, int> counts;
    counts[Suit::Spades] = 4;
    EXPECT_EQ(counts[Suit::Spades] + counts[Suit::Clubs], 4);
    EXPECT_THROW(counts[EnumExtension::SetFlag(Suit::Hearts, Suit::Spades)], std::out_of_range);
    EXPECT_THROW((EnumWrapper<Shade, int>()), std::logic_error);
}

TEST(CircularBuffer, WalksOldestFirstButPrintsInSlotOrder) {
    CircularBuffer<std::string> ring(3);
    EXPECT_THROW(ring[0], std::out_of_range);
    // D overwrites A in slot 0, so the slots read D, B, C while B is the oldest. Indexing counts
    // from the oldest and wraps, which makes ring[3] the same as ring[0].
    for (const char* entry : {"A", "B", "C", "D"}) ring.Add(entry);
    std::string walked;
    for (const std::string& entry : ring) walked += entry;
    EXPECT_EQ(walked, "BCD");
    EXPECT_EQ(ring[3], "B");
    EXPECT_EQ(ring.ToString(), "D, B, C");
    ring.Clear();
    ring.Add("E");
    EXPECT_EQ(ring.ToString(), "E");
}

TEST(LRUCache, OnlyReadingProtectsAKey) {
    LRUCache<std::string, int> cache(2);
    cache.Add("A", 1);
    cache.Add("B", 2);
    EXPECT_EQ(cache.Get("A"), 1);
    cache.Add("C", 3);
    EXPECT_FALSE(cache.Has("B"));

    // Neither storing an existing key again nor asking Has renews it. A is still older than C, so
    // A leaves when D arrives.
    cache.Add("A", 4);
    EXPECT_TRUE(cache.Has("A"));
    cache.Add("D", 5);
    EXPECT_EQ(cache.Get("A"), 0);

    cache.Remove("D");
    cache.Add("E", 6);
    EXPECT_TRUE(cache.Has("C"));
}
