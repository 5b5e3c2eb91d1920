/*
 * Pins the exact numbers a seeded generator yields, then checks the list helpers, the generator
 * helpers and a lazily computed value. The shuffle and index tests build on the generator, so a
 * change in how many draws a helper takes, or in their order, breaks their expected lists even
 * when the result is still a valid shuffle. Where bad arguments are expected to be reported, a
 * LogLines object is created just before the calls and its lines are counted.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "LogLines.h"
#include "foundation/CachedValue.h"
#include "foundation/ListExtension.h"
#include "foundation/RandomExtension.h"
#include "foundation/SeededRandom.h"

using QVD::ListExtension;
using QVD::SeededRandom;

TEST(SeededRandom, RawValuesAreFixedBitForBit)
{
    struct Case {
        std::int32_t seed;
        std::int32_t first[3];
    } cases[] = {
        {0, {1559595546, 1755192844, 1649316166}},
        {1, {534011718, 237820880, 1002897798}},
        {2000000000, {224431583, 2141996799, 1553033465}},
    };
    for (const auto& c : cases) {
        SeededRandom r(c.seed);
        for (std::int32_t expected : c.first) EXPECT_EQ(r.Next(), expected) << c.seed;
    }
}

// The upper bound is exclusive: ten draws from 0 to 10 are pinned exactly, and the loop over -5 to
// 5 accepts -5 but not 5.
TEST(SeededRandom, RangedDrawsAndSeedSymmetry)
{
    SeededRandom r(12345);
    std::vector<int> got;
    for (int i = 0; i < 10; ++i) got.push_back(r.Next(0, 10));
    EXPECT_EQ(got, (std::vector<int>{0, 0, 7, 5, 7, 8, 1, 7, 2, 5}));

    struct Pair {
        std::int32_t a, b;
    } same[] = {{77, -77}, {INT32_MIN, INT32_MAX}, {1, -1}};
    // A seed and its negative give the same sequence. INT32_MIN has no positive counterpart in 32
    // bits, so it has to share the sequence of INT32_MAX.
    for (const auto& p : same) {
        SeededRandom x(p.a), y(p.b);
        for (int i = 0; i < 20; ++i) EXPECT_EQ(x.Next(), y.Next()) << p.a;
    }

    SeededRandom s(3);
    for (int i = 0; i < 1000; ++i) {
        const double d = s.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        const int v = s.Next(-5, 5);
        ASSERT_GE(v, -5);
        ASSERT_LT(v, 5);
    }
    // Created after the loop so that it counts just the two bad calls. A negative maximum gives 0,
    // and a reversed range gives its lower bound, here 5.
    LogLines log;
    EXPECT_EQ(s.Next(-1), 0);
    EXPECT_EQ(s.Next(5, 4), 5);
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(ListExtension, ShuffleRandomVectors)
{
    struct Case {
        int n;
        std::vector<int> expected;
    } cases[] = {{5, {2, 1, 4, 0, 3}}, {10, {9, 0, 4, 2, 5, 7, 3, 8, 1, 6}}};
    for (const auto& c : cases) {
        std::vector<int> list(std::size_t(c.n));
        std::iota(list.begin(), list.end(), 0);
        SeededRandom r(42);
        ListExtension::ShuffleRandom(list, r);
        EXPECT_EQ(list, c.expected);
        // Shuffling by seed must match shuffling with a fresh generator of that seed, so both
        // forms are held to one expected list.
        std::vector<int> viaSeed(std::size_t(c.n));
        std::iota(viaSeed.begin(), viaSeed.end(), 0);
        ListExtension::Shuffle(viaSeed, 42);
        EXPECT_EQ(viaSeed, c.expected);
    }
}

TEST(ListExtension, ShortListsDrawNothingAndTwoItemsDrawOnce)
{
    // The reference generator is never shuffled with. If either short list had used up a draw, r
    // would be one value ahead of it.
    SeededRandom reference(9), r(9);
    std::vector<int> empty, one{1};
    ListExtension::ShuffleRandom(empty, r);
    ListExtension::ShuffleRandom(one, r);
    EXPECT_EQ(r.Next(), reference.Next());

    SeededRandom a(9), b(9);
    std::vector<int> two{1, 2};
    ListExtension::ShuffleRandom(two, a);
    // Takes by hand the one draw that a shuffle of two items should take; equal values afterwards
    // mean both generators moved equally far.
    b.Next(0, 2);
    EXPECT_EQ(a.Next(), b.Next());
}

TEST(ListExtension, AddRemovePrintAndRandom)
{
    std::vector<int> list;
    // The target list starts empty, so the second 3 is dropped because the first was just added:
    // duplicates inside the incoming range count too.
    ListExtension::AddRangeUnique(list, std::vector<int>{3, 3, 5});
    EXPECT_EQ(list, (std::vector<int>{3, 5}));
    std::vector<int> r{3, 4, 3};
    // Each item to remove takes out one occurrence, the first: {3, 4, 3} without {3} leaves {4,
    // 3}.
    ListExtension::RemoveRange(r, std::vector<int>{3});
    EXPECT_EQ(r, (std::vector<int>{4, 3}));

    std::vector<int*> ptrs;
    int x = 1;
    EXPECT_FALSE(ListExtension::AddNonNull(ptrs, static_cast<int*>(nullptr)));
    EXPECT_TRUE(ListExtension::AddNonNull(ptrs, &x));
    std::vector<int> opt;
    ListExtension::AddRangeNonNull(opt, std::vector<std::optional<int>>{1, std::nullopt, 3});
    EXPECT_EQ(opt, (std::vector<int>{1, 3}));

    std::vector<int> nums{1, 2, 3};
    EXPECT_EQ(ListExtension::Print(nums, true), "1,2,3");
    EXPECT_EQ(ListExtension::Print(nums, false), "1\n2\n3");
    // A null list prints as a word while an empty one prints as nothing, so the two can be told
    // apart in text.
    EXPECT_EQ(ListExtension::Print(static_cast<const std::vector<int>*>(nullptr), true), "null");
    EXPECT_EQ(ListExtension::Print(std::vector<int>{}, true), "");

    std::vector<int*> none;
    // Picking from an empty list gives the element type's default, a null pointer or 0, instead of
    // failing.
    EXPECT_EQ(ListExtension::Random(none), nullptr);
    EXPECT_EQ(ListExtension::Random(std::vector<int>{}), 0);

    auto squares = ListExtension::CreateList(nums, [](int v) { return v * v; });
    EXPECT_EQ(squares, (std::vector<int>{1, 4, 9}));
    // With two functions the first filters the source values and the second converts those kept:
    // 1, 2, 3 becomes 1, 3 and then 10, 30.
    auto odd = ListExtension::CreateList(
        nums, [](int v) { return v % 2 == 1; }, [](int v) { return v * 10; });
    EXPECT_EQ(odd, (std::vector<int>{10, 30}));
    auto indexed = ListExtension::ToIndexedDictionary(std::vector<char>{'a', 'b'});
    EXPECT_EQ(indexed.At(1), 'b');
}

TEST(ListExtension, DistinctRandomIndexes)
{
    std::vector<int> source(10);
    // Asking for as many indexes as the list has gives all of them in ascending order, unshuffled.
    auto all = ListExtension::GetDistinctRandomIndexes(source, 10, 5);
    EXPECT_EQ(all, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    std::vector<int> ignore{0, 1};
    for (int seed = 0; seed < 20; ++seed) {
        // Ignoring 0 and 1 leaves eight candidates, 2 to 9. The result is sorted in a copy because
        // adjacent_find detects duplicates only when equal values are neighbours.
        auto few = ListExtension::GetDistinctRandomIndexes(source, 3, seed, &ignore);
        ASSERT_EQ(few.size(), 3u);
        std::vector<int> sorted = few;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
        for (int i : few) EXPECT_GE(i, 2);
        // Seven of the eight candidates come back in ascending order for each of these seeds; for
        // the draw of three above, no order is promised.
        auto many = ListExtension::GetDistinctRandomIndexes(source, 7, seed, &ignore);
        EXPECT_TRUE(std::is_sorted(many.begin(), many.end()));
        EXPECT_EQ(many.size(), 7u);
    }
    // Same seed, same draw.
    EXPECT_EQ(ListExtension::GetDistinctRandomIndexes(source, 4, 77),
              ListExtension::GetDistinctRandomIndexes(source, 4, 77));
    LogLines log;
    // Neither request can be met: 11 of 10 indexes, and 9 when two of the ten are ignored. Both
    // give an empty list, with two log lines in total.
    EXPECT_TRUE(ListExtension::GetDistinctRandomIndexes(source, 11, 1).empty());
    EXPECT_TRUE(ListExtension::GetDistinctRandomIndexes(source, 9, 1, &ignore).empty());
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(RandomExtension, CloneAndRanges)
{
    SeededRandom source(2024);
    // Moves the source away from its starting state, so a clone that merely began again from the
    // seed would not match.
    for (int i = 0; i < 10; ++i) source.Next();
    SeededRandom clone = QVD::RandomExtension::Clone(source);
    std::vector<int> a, b;
    // The source makes all its draws before the clone starts. If they shared state, b would hold
    // the values following a.
    for (int i = 0; i < 100; ++i) a.push_back(source.Next());
    for (int i = 0; i < 100; ++i) b.push_back(clone.Next());
    EXPECT_EQ(a, b);
    EXPECT_EQ(QVD::RandomExtension::NextInRange(source, 5.0f, 5.0f), 5.0f);
    EXPECT_EQ(QVD::RandomExtension::NextInRange(source, 5.0, 5.0), 5.0);
}

TEST(CachedValue, ComputesOnceUntilReset)
{
    // Counts computations over the whole test and is shared by three of the caches: one for the
    // first value, two after its reset, three after the cache that computes 0.
    int calls = 0;
    QVD::CachedValue<int> cached([&] {
        ++calls;
        return 42;
    });
    EXPECT_EQ(static_cast<int>(cached), 0);  // conversion never computes
    EXPECT_EQ(cached.GetSetValue(), 42);
    EXPECT_EQ(cached.GetSetValue(), 42);
    EXPECT_EQ(calls, 1);
    // A copy carries its own set flag, so resetting it leaves the original's value in place.
    QVD::CachedValue<int> copy(cached);
    copy.Reset();
    EXPECT_TRUE(cached.IsSet);
    EXPECT_FALSE(copy.IsSet);
    cached.Reset();
    EXPECT_EQ(cached.GetSetValue(), 42);
    EXPECT_EQ(calls, 2);
    QVD::CachedValue<int> forced([&] {
        ++calls;
        return 1;
    });
    // A forced value counts as set, so the function of this cache never runs and the counter stays
    // at 2.
    forced.ForceSetValue(5);
    EXPECT_EQ(forced.GetSetValue(), 5);
    EXPECT_EQ(calls, 2);
    // Without a function the read gives the default 0 and the cache stays unset.
    QVD::CachedValue<int> none;
    EXPECT_EQ(none.GetSetValue(), 0);
    EXPECT_FALSE(none.IsSet);
    QVD::CachedValue<int> zero([&] {
        ++calls;
        return 0;
    });
    // A computed 0 is remembered like any other result. If the cache took 0 for unset, the second
    // read would raise the counter to 4.
    zero.GetSetValue();
    zero.GetSetValue();
    EXPECT_EQ(calls, 3);
}
