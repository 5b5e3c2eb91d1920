/*
 * Checks the numeric helpers against values worked out by hand: hashing, angles, intervals,
 * smoothing, vectors, geometry, time, scaled floats and easing curves. Most tests call stateless
 * functions and compare the results directly, many at a boundary such as an endpoint, an exact
 * tolerance or an empty range. The smoothing test instead feeds each result into the next call,
 * and the date test installs a language source that it has to remove again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/Ease.h"
#include "foundation/Math.h"
#include "foundation/MathUtils.h"
#include "foundation/ScaledFloat.h"
#include "foundation/TimeUtility.h"
#include "foundation/VectorExtensions.h"

using namespace Orvo;
using QVD::MathUtils;

TEST(Math, HashesRoundingAndAngles)
{
    // Each step multiplies by 23 and adds the next value: 1 * 23 + 2 = 25. The object hash does
    // the same from a seed of 17, with null counting as 0, so one null gives 17 * 23 = 391.
    EXPECT_EQ(Math::GenerateHashCode(1, 2), 25);
    EXPECT_EQ(Math::GenerateHashCode(1, 2, 3), 25 * 23 + 3);
    EXPECT_EQ(Math::GenerateObjectHashCode(nullptr), 391);
    EXPECT_EQ(Math::GenerateHashCode(static_cast<const int*>(nullptr)), 391);
    EXPECT_EQ(Math::GenerateObjectHashCode(1, 2), (17 * 23 + 1) * 23 + 2);
    // Overflow wraps at 32 bits. The expected value is computed unsigned because signed overflow
    // is undefined in C++; it comes to 2147483626.
    EXPECT_EQ(Math::CombineHash32Together(INT32_MAX, 1), static_cast<std::int32_t>(0x7FFFFFFFu * 23u + 1u));
    // The first number goes into the upper 16 bits and the second keeps its lower 16: 70000 -
    // 65536 = 4464, and 2 * 65536 + 4464 = 135536.
    EXPECT_EQ(Math::GenerateUniqueID(2, 70000), 135536);
    struct Angle {
        float angle, shift, expected;
    } angles[] = {{-90, 0, 270}, {360, 0, 0}, {10, 10, 10}, {725, 0, 5}};
    for (const auto& a : angles) EXPECT_FLOAT_EQ(Math::NormalizeAngle(a.angle, a.shift), a.expected) << a.angle;
    EXPECT_EQ(Math::Round(2.5f), 3);
    // Halves round up, towards positive infinity, and not away from zero, which would give -3.
    EXPECT_EQ(Math::Round(-2.5f), -2);
    EXPECT_TRUE(Math::AlmostEquals(0.f, 0.f, 0.1f));
    // The tolerance is relative: a difference of 0.5 is far above 0.01, but only about 0.005 of
    // 100.
    EXPECT_TRUE(Math::AlmostEquals(100.f, 100.5f, 0.01f));
    EXPECT_FALSE(Math::AlmostEquals(1.f, 2.f, 0.1f));
}

TEST(Math, IntervalsAndIntersections)
{
    float mn, mx;
    // The outputs are filled even on failure: the larger start is 2 and the smaller end is 1, and
    // a start past the end means no overlap. A reversed input interval, as in the next call, gives
    // an inverted infinite range instead.
    EXPECT_FALSE(Math::IntersectIntervals(0.f, 1.f, 2.f, 3.f, mn, mx));
    EXPECT_EQ(mn, 2.f);
    EXPECT_EQ(mx, 1.f);
    EXPECT_FALSE(Math::IntersectIntervals(1.f, 0.f, 0.f, 3.f, mn, mx));
    EXPECT_EQ(mn, std::numeric_limits<float>::infinity());
    EXPECT_EQ(mx, -std::numeric_limits<float>::infinity());
    std::int32_t imn, imx;
    EXPECT_TRUE(Math::IntersectIntervals(0, 5, 3, 9, imn, imx));
    EXPECT_EQ(imn, 3);
    EXPECT_EQ(imx, 5);

    // Centre and half extents, so the box runs from -1 to 1 on each axis. A line starting at z =
    // -5 enters after 4 and leaves after 6.
    const Bounds box{{0, 0, 0}, {1, 1, 1}};
    // Parallel to the x faces: outside the slab misses, inside is unbounded on x.
    EXPECT_FALSE(Math::LineIntersectionWithBounds({5, 0, -5}, {0, 0, 1}, box, mn, mx));
    EXPECT_TRUE(Math::LineIntersectionWithBounds({0.5f, 0, -5}, {0, 0, 1}, box, mn, mx));
    EXPECT_FLOAT_EQ(mn, 4.f);
    EXPECT_FLOAT_EQ(mx, 6.f);

    Vector2 hit;
    float pct;
    // The diagonals cross at (1, 1), halfway along the first segment. Parallel segments fail and
    // set pct to -1.
    EXPECT_TRUE(Math::SegmentsIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}, hit, pct));
    EXPECT_FLOAT_EQ(pct, 0.5f);
    EXPECT_FLOAT_EQ(hit.x, 1.f);
    EXPECT_FALSE(Math::SegmentsIntersection({0, 0}, {1, 0}, {0, 1}, {1, 1}, hit, pct));
    EXPECT_EQ(pct, -1.f);
}

TEST(Math, SmoothDampingConvergesWithoutOvershoot)
{
    Math::SmoothDamp damp(0.3f, 100.f);
    float x = 0.f;
    for (int i = 0; i < 200; ++i) {
        x = damp.Compute(x, 10.f, 0.02f);
        // Checked at every step, since an overshoot that settles later would not show in the final
        // value.
        ASSERT_LE(x, 10.f);
    }
    EXPECT_NEAR(x, 10.f, 1e-3f);
    Math::SmoothDampAngle angle(0.2f, 1000.f);
    const float next = angle.Compute(350.f, 10.f, 0.05f);
    EXPECT_GT(next, 350.f);  // up through 360, not down through 180
    Math::SmoothDampVector3 v(0.3f, 100.f);
    Vector3 p{0, 0, 0};
    for (int i = 0; i < 300; ++i) p = v.Compute(p, {3, 4, 0}, 0.02f);
    EXPECT_TRUE(VectorExtensions::Approximatively(p, {3, 4, 0}) || std::fabs(p.x - 3) < 1e-3f);
}

TEST(VectorExtensions, Conversions)
{
    EXPECT_EQ(VectorExtensions::Dot({1, 2}, {3, 4}), 11);
    EXPECT_EQ(VectorExtensions::Compare({1, 2, 3}, {1, 2, 4}), -1);
    // Components are compared in the order x, y, z: y decides here, and the larger z on the other
    // side no longer counts.
    EXPECT_EQ(VectorExtensions::Compare({1, 3, 0}, {1, 2, 9}), 1);
    EXPECT_EQ(VectorExtensions::ConvertXZ(Vector3{1, 2, 3}), (Vector2{1, 3}));
    EXPECT_EQ(VectorExtensions::ConvertXZ(Vector2{1, 3}), (Vector3{1, 0, 3}));
    EXPECT_EQ(VectorExtensions::ConvertXZ(float2{1, 3}, 7), (float3{1, 7, 3}));
    // The last two arguments are component indexes: 2 picks z and 0 picks x.
    EXPECT_EQ(VectorExtensions::ToVector2({1, 2, 3}, 2, 0), (Vector2{3, 1}));
}

TEST(MathUtils, GeometryAndTolerances)
{
    EXPECT_FLOAT_EQ(MathUtils::NormalizeAngle(-30), 330);
    EXPECT_FLOAT_EQ(MathUtils::NormalizeAngle(720), 0);
    const Vector3 a{0, 0, 0}, b{2, 0, 0};
    // The ends are not treated alike: the start point counts as before the segment (1), the end
    // point as on it (0), and beyond the end is 2.
    EXPECT_EQ(MathUtils::PointOnWhichSideOfLineSegment(a, b, a), 1);
    EXPECT_EQ(MathUtils::PointOnWhichSideOfLineSegment(a, b, b), 0);
    EXPECT_EQ(MathUtils::PointOnWhichSideOfLineSegment(a, b, {3, 0, 0}), 2);
    // A segment of zero length returns its own point. On a real segment the projection is clamped,
    // so x = 9 ends at b.
    EXPECT_EQ(MathUtils::ProjectPointOnLineSegment(b, b, {5, 5, 5}), b);
    EXPECT_EQ(MathUtils::ProjectPointOnLineSegment(a, b, {1, 3, 0}), (Vector3{1, 0, 0}));
    EXPECT_EQ(MathUtils::ProjectPointOnLineSegment(a, b, {9, 3, 0}), b);
    EXPECT_FALSE(MathUtils::IsInBetween(1000, 1001, 2000, MathUtils::RangeTest::MIN_INCLUDED_MAX_INCLUDED));
    // The bounds may come in either order; the maximum is the larger one, not the last. An unnamed
    // range mode is false even for a value well inside.
    EXPECT_TRUE(MathUtils::IsInBetween(2000, 2000, 1001, MathUtils::RangeTest::MIN_INCLUDED_MAX_INCLUDED));
    EXPECT_FALSE(MathUtils::IsInBetween(2000, 2000, 1001, MathUtils::RangeTest::MIN_INCLUDED_MAX_EXCLUDED));
    EXPECT_FALSE(MathUtils::IsInBetween(1500, 1001, 2000, MathUtils::RangeTest(7)));
    EXPECT_TRUE(MathUtils::Approximately(2.f, 2.5f, 0.5f));
    EXPECT_TRUE(MathUtils::Approximately(Rect{0, 0, 1, 1}, Rect{0.1f, 0, 1, 1}, 0.1f));
    std::vector<Vector3> pts{{0, 0, 0}, {5, 0, 0}};
    EXPECT_TRUE(MathUtils::IsWithinDistance({4, 0, 0}, &pts, 1.f));
    EXPECT_FALSE(MathUtils::IsWithinDistance({4, 0, 0}, nullptr, 1.f));

    const auto corners = MathUtils::GetBoundsCorners(Bounds{{0, 0, 0}, {1, 2, 3}});
    ASSERT_EQ(corners.size(), 8u);
    EXPECT_EQ(corners[0], (Vector3{-1, -2, -3}));
    EXPECT_EQ(corners[1], (Vector3{1, 2, 3}));
    EXPECT_EQ(corners[2], (Vector3{-1, -2, 3}));
    EXPECT_EQ(corners[7], (Vector3{1, 2, -3}));

    // The result is the first point minus the second for the pair farthest apart, with distance
    // measured without y. The points in the next call differ in y alone, so they count as zero
    // apart and give a zero vector.
    EXPECT_EQ(MathUtils::GetFarthestPointSegment({{0, 0, 0}, {3, 5, 0}, {1, 0, 0}}), (Vector3{-3, -5, 0}));
    EXPECT_EQ(MathUtils::GetFarthestPointSegment({{1, 0, 1}, {1, 9, 1}}), Vector3::Zero());

    // A unit cube as a view volume.
    MathUtils::Frustum cube{
        {{{1, 0, 0}, 1}, {{-1, 0, 0}, 1}, {{0, 1, 0}, 1}, {{0, -1, 0}, 1}, {{0, 0, 1}, 1}, {{0, 0, -1}, 1}}};
    EXPECT_TRUE(MathUtils::IsInFrustum(cube, {0.5f, 0, 0}));
    // A point on a plane is outside: the normal (-1, 0, 0) with distance 1 gives -1 + 1 = 0, and
    // the test needs more than 0.
    EXPECT_FALSE(MathUtils::IsInFrustum(cube, {1, 0, 0}));
    std::vector<Vector3> frame{{0, 0, 0}};
    EXPECT_TRUE(MathUtils::IsFramingEverything(cube, {Bounds{{0, 0, 0}, {0.5f, 0.5f, 0.5f}}}, frame));
    // The box's eight corners are added to the point already in the list, which is not cleared.
    EXPECT_EQ(frame.size(), 9u);
    EXPECT_FALSE(MathUtils::IsInFrustum(cube, {Bounds{{0, 0, 0}, {2, 2, 2}}}, nullptr));
}

TEST(MathUtils, CurrentTimeKeepsSubSecondResolution)
{
    const double t = MathUtils::CurrentTimeInSeconds();
    EXPECT_GT(t, 63e9);  // past year 1997 counted from year 1
    // The gap to the next double. Between 2^35 and 2^36 that is 2^-17, about 8 microseconds.
    const double step = std::nextafter(t, 1e20) - t;
    EXPECT_LT(step, 1e-3);  // a float would step by 4096 s here
}

TEST(TimeUtility, DatesPerInterfaceLanguage)
{
    const QVD::DateTime when{2026, 3, 7, 14, 5, 9, 0};
    struct Case {
        const char* language;
        const char* text;
    } cases[] = {
        {"English", "3/7/2026 2:05 PM"},    {"Spanish", "07/03/2026 14:05"}, {"French", "07/03/2026 14:05"},
        {"Italian", "07/03/2026 14:05"},    {"German", "07.03.2026 14:05"},  {"Swedish", "2026-03-07 14:05"},
        {"Portuguese", "3/7/2026 2:05 PM"},
    };
    for (const auto& c : cases) EXPECT_EQ(QVD::TimeUtility::FormatDateTime(when, c.language), c.text) << c.language;
    // Hour 0 is written as 12 AM.
    EXPECT_EQ(QVD::TimeUtility::FormatDateTime({2026, 12, 1, 0, 30}, "English"), "12/1/2026 12:30 AM");
    QVD::TimeUtility::SetLanguageSource([] { return std::string("German"); });
    EXPECT_EQ(QVD::TimeUtility::FormatDateTime(when), "07.03.2026 14:05");
    // The source is shared by later calls, so it is removed here; without one, dates take the
    // English form.
    QVD::TimeUtility::SetLanguageSource({});
    EXPECT_EQ(QVD::TimeUtility::FormatDateTime(when), "3/7/2026 2:05 PM");

    const std::int64_t now = QVD::TimeUtility::GetCurrentUnixEpochTime();
    // Milliseconds: a count in seconds would be about a thousand times too small to pass.
    EXPECT_GT(now, 1700000000000LL);
    const QVD::DateTime local = QVD::TimeUtility::UnixTimeStampToDateTime(1234);
    EXPECT_EQ(local.Millisecond, 234);
}

TEST(ScaledFloat, ScalerAndOperators)
{
    auto halve = [](float v) { return v / 2.f; };
    auto twice = [](float v) { return v * 2.f; };
    EXPECT_FLOAT_EQ(ScaledFloat(2.f, halve), 1.f);
    EXPECT_FLOAT_EQ(ScaledFloat(2.f, nullptr), 2.f);
    // The base values are added and the left operand's scaler is kept: (2 + 3) / 2 = 2.5, not the
    // sum of the scaled values, 1 + 6.
    const ScaledFloat sum = ScaledFloat(2.f, halve) + ScaledFloat(3.f, twice);
    EXPECT_FLOAT_EQ(sum.BaseValue, 5.f);
    EXPECT_FLOAT_EQ(sum.Value(), 2.5f);
}

TEST(Ease, CurvesAndFallback)
{
    // Values outside the enum fall back to a linear curve, which returns its input.
    EXPECT_FLOAT_EQ(Ease::FromType(EaseType(19))(0.3f), 0.3f);
    EXPECT_FLOAT_EQ(Ease::FromType(EaseType(-1))(0.3f), 0.3f);
    // The exponential curve starts at 2^-10 and not at exactly 0; ExpoOut misses 1 by the same
    // amount.
    EXPECT_NEAR(Ease::ExpoIn(0.f), 0.000977f, 1e-6f);
    EXPECT_NEAR(Ease::ExpoOut(1.f), 1.f - 0.000977f, 1e-6f);
    EXPECT_LT(Ease::BackIn(0.42f), 0.f);
    bool above = false;
    for (float t = 0.f; t <= 1.f; t += 0.01f) above = above || Ease::BackOut(t) > 1.f;
    EXPECT_TRUE(above);
    EXPECT_NEAR(Ease::BackOut(1.f), 1.f, 1e-6f);
    EXPECT_NEAR(Ease::ElasticOut(0.f), 0.f, 1e-6f);
    EXPECT_NEAR(Ease::ElasticOut(1.f), 1.f, 1e-3f);
    // The first half is 4t^3, so 4 * 0.015625 = 0.0625; the second half mirrors it, giving 1 -
    // 0.0625 at 0.75.
    EXPECT_FLOAT_EQ(Ease::CubeInOut(0.25f), 0.0625f);
    EXPECT_FLOAT_EQ(Ease::CubeInOut(0.75f), 0.9375f);
    EXPECT_FLOAT_EQ(Ease::FromType(EaseType::SineInOut)(0.5f), Ease::SineInOut(0.5f));
}
