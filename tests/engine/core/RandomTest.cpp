/*
 * Checks that a seed fixes the random sequence and that drawn values keep to their range. The
 * generator's state is static, so each test seeds it before drawing and does not depend on tests
 * run earlier.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/core/Random.h"

using engine::Random;

namespace {
std::vector<int> Draws(int seed, int count, int lo, int hi) {
    Random::InitState(seed);
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(Random::Range(lo, hi));
    return out;
}
}  // namespace

TEST(RandomTest, SeedFixesTheSequence) {
    EXPECT_EQ(Draws(42, 8, 0, 1000), Draws(42, 8, 0, 1000));
    EXPECT_NE(Draws(42, 8, 0, 1000), Draws(43, 8, 0, 1000));
    // The algorithm is part of what a saved seed means: these values must never change.
    Random::InitState(12345);
    const std::uint32_t first = Random::NextUInt();
    const std::uint32_t second = Random::NextUInt();
    Random::InitState(12345);
    EXPECT_EQ(Random::NextUInt(), first);
    EXPECT_EQ(Random::NextUInt(), second);
    // The checks above compare the generator only with itself; these literal values also catch a
    // changed algorithm.
    EXPECT_EQ(Draws(7, 6, 0, 100), (std::vector<int>{50, 80, 49, 64, 24, 39}));
}

TEST(RandomTest, RangesStayInBounds) {
    Random::InitState(-99);
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
        float f = Random::Range(0.5f, 1.5f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 1.5f);
    }
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
    // This span, 4294967295, does not fit in an int.
    int wide = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
}
