/*
 * Checks path lengths and points on hand-made corner lists, then the calls that ask a path query
 * for a route. The first test needs no query. The second installs a lambda whose route has the
 * same corners as kPath, so both share the total of 3 + 4 = 7.
 */
#include <gtest/gtest.h>

#include "foundation/NavMeshUtil.h"

using namespace Orvo;
using engine::Vector3;

namespace {
const NavMeshPath kPath{{{0, 0, 0}, {3, 0, 0}, {3, 4, 0}}};

struct NavMeshUtilTest : ::testing::Test {
    // A test's query captures a local by reference, so it must not stay installed once the test
    // body has ended.
    void TearDown() override { NavMeshUtil::SetPathQuery(nullptr); }
};
}  // namespace

TEST_F(NavMeshUtilTest, PointsAlongAndShortOfAPath)
{
    EXPECT_FLOAT_EQ(NavMeshUtil::GetNavMeshPathLength(kPath), 7.f);
    EXPECT_FLOAT_EQ(NavMeshUtil::GetNavMeshPathLength(NavMeshPath{}), -1.f);
    EXPECT_FLOAT_EQ(NavMeshUtil::GetNavMeshPathLength(NavMeshPath{{{1, 1, 1}}}), 0.f);
    // Distance 5 uses up the first leg of 3 and goes 2 into the second, giving {3, 2, 0}.
    // Distances outside 0 to 7 clamp to the end corners.
    struct Along {
        float d;
        Vector3 expected;
    } along[] = {{5, {3, 2, 0}}, {10, {3, 4, 0}}, {7, {3, 4, 0}}, {-2, {0, 0, 0}}, {1.5f, {1.5f, 0, 0}}};
    for (const auto& a : along) {
        Vector3 p;
        EXPECT_TRUE(NavMeshUtil::GetNavMeshPos(&kPath, a.d, p));
        EXPECT_EQ(p, a.expected) << a.d;
    }
    Vector3 p{9, 9, 9};
    EXPECT_FALSE(NavMeshUtil::GetNavMeshPos(nullptr, 1, p));
    EXPECT_EQ(p, Vector3::Zero());

    // The length is cut from the end: 7 - 5 leaves 2 units from the start, {2, 0, 0}.
    struct Short {
        float l;
        Vector3 expected;
    } shorts[] = {{5, {2, 0, 0}}, {7, {0, 0, 0}}, {9, {0, 0, 0}}, {0, {3, 4, 0}}, {2, {3, 2, 0}}};
    for (const auto& s : shorts) EXPECT_EQ(NavMeshUtil::RemoveNavMeshLength(kPath, s.l), s.expected) << s.l;
    EXPECT_EQ(NavMeshUtil::RemoveNavMeshLength(NavMeshPath{}, 1), Vector3::Zero());
    EXPECT_EQ(kPath.corners.size(), 3u);
}

TEST_F(NavMeshUtilTest, QueriesAndShortestPath)
{
    EXPECT_FALSE(NavMeshUtil::IsNavMeshCloseTo({0, 0, 0}, {1, 0, 0}, 1000.f));  // no mesh: no route
    EXPECT_FLOAT_EQ(NavMeshUtil::GetNavMeshDistance({0, 0, 0}, {1, 0, 0}), -1.f);
    int mask = 0;
    NavMeshUtil::SetPathQuery([&](Vector3 from, Vector3 to, int areaMask, NavMeshPath& path) {
        mask = areaMask;
        path.corners = {from, {to.x, from.y, from.z}, to};
    });
    EXPECT_FLOAT_EQ(NavMeshUtil::GetNavMeshDistance({0, 0, 0}, {3, 4, 0}), 7.f);
    EXPECT_EQ(mask, -1);
    EXPECT_TRUE(NavMeshUtil::IsNavMeshCloseTo({0, 0, 0}, {3, 4, 0}, 7.f));
    EXPECT_FALSE(NavMeshUtil::IsNavMeshCloseTo({0, 0, 0}, {3, 4, 0}, 6.9f));
    Vector3 p;
    EXPECT_TRUE(NavMeshUtil::GetNavMeshPos({0, 0, 0}, {3, 4, 0}, 5.f, p));
    EXPECT_EQ(p, (Vector3{3, 2, 0}));

    NavMeshPath empty;
    NavMeshPath five{{{0, 0, 0}, {5, 0, 0}}};
    NavMeshPath alsoFive{{{0, 0, 0}, {0, 5, 0}}};
    // Empty and null entries are passed over, and the earlier of two equally short paths wins.
    EXPECT_EQ(NavMeshUtil::GetShortestPath({&empty, nullptr, &five, &alsoFive, &kPath}), &five);
    EXPECT_EQ(NavMeshUtil::GetShortestPath({&empty, nullptr}), nullptr);
}
