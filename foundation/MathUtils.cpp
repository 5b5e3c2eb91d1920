/*
 * Answers geometry questions about points, segments, boxes and view planes, and compares numbers
 * within a tolerance. Boxes are turned into their corner points first, so the framing tests come
 * down to checking one point at a time against the planes. The functions keep no state;
 * IsFramingEverything alone changes an argument, the caller's point list.
 */
#include "foundation/MathUtils.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Transform.h"

namespace QVD {

using Orvo::Dot;
using Orvo::Magnitude;
using Orvo::SqrMagnitude;
using Orvo::operator/;

// Steps by whole turns: -450 goes to -90, then 270. The second loop has to follow the first,
// because a tiny negative angle plus 360 rounds to 360 itself and must still become 0.
float MathUtils::NormalizeAngle(float aAngle)
{
    while (aAngle < 0.f) aAngle += 360.f;
    while (aAngle >= 360.f) aAngle -= 360.f;
    return aAngle;
}

double MathUtils::CurrentTimeInSeconds()
{
    // Seconds from 0001-01-01 to 1970-01-01.
    constexpr double kEpochFromYearOne = 62135596800.0;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // At this size a double moves in steps of about 8 microseconds, so shorter intervals cannot be
    // measured by subtracting two results.
    return kEpochFromYearOne + std::chrono::duration<double>(now).count();
}

Vector3 MathUtils::ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point)
{
    // lineVec must have length 1, as its length enters twice: for a point at x = 3 on a line from
    // the origin, (1, 0, 0) gives 3 but (2, 0, 0) gives 12.
    return linePoint + lineVec * Dot(point - linePoint, lineVec);
}

int MathUtils::PointOnWhichSideOfLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point)
{
    const Vector3 line = linePoint2 - linePoint1;
    const Vector3 rel = point - linePoint1;
    // Compares distances from linePoint1, so the answer fits points already on the line. On a line
    // from 0 to 10, 12 gives 2 and -3 gives 1; linePoint1 itself also gives 1, as its dot product
    // is 0.
    if (Dot(rel, line) > 0.f) return Magnitude(rel) <= Magnitude(line) ? 0 : 2;
    return 1;
}

Vector3 MathUtils::ProjectPointOnLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point)
{
    const Vector3 vector = linePoint2 - linePoint1;
    const float length = Magnitude(vector);
    // A segment this short has no usable direction; with zero the projection lands on linePoint1,
    // which is then returned.
    const Vector3 direction = length > 1e-5f ? vector / length : Vector3::Zero();
    const Vector3 projected = ProjectPointOnLine(linePoint1, direction, point);
    switch (PointOnWhichSideOfLineSegment(linePoint1, linePoint2, projected)) {
    case 0: return projected;
    case 1: return linePoint1;
    default: return linePoint2;
    }
}

bool MathUtils::IsWithinDistance(Vector3 aPos, const std::vector<Vector3>* aOtherPos, float aDistance)
{
    // No list is treated like an empty one: nothing is near.
    if (!aOtherPos) return false;
    for (const Vector3& p : *aOtherPos)
        if (Magnitude(p - aPos) <= aDistance) return true;
    return false;
}

Vector3 MathUtils::ComputeOBBCenter(const engine::Transform& aOri, const std::vector<Vector3>& aPoints)
{
    if (aPoints.empty()) return aOri.GetPosition();
    // Starts from a real point, not from zero, which would stretch the box to the transform's
    // origin.
    Vector3 min = aOri.InverseTransformPoint(aPoints[0]), max = min;
    for (const Vector3& p : aPoints) {
        const Vector3 l = aOri.InverseTransformPoint(p);
        min = {std::min(min.x, l.x), std::min(min.y, l.y), std::min(min.z, l.z)};
        max = {std::max(max.x, l.x), std::max(max.y, l.y), std::max(max.z, l.z)};
    }
    // The middle of the extremes, not the average: local x values 0, 0 and 10 give 5. The box is
    // aligned to aOri's axes, and its centre is turned back into world space.
    return aOri.TransformPoint(min + (max - min) * 0.5f);
}

std::vector<Vector3> MathUtils::GetBoundsCorners(const Bounds& aBounds)
{
    const Vector3 mn = aBounds.Min(), mx = aBounds.Max();
    return {{mn.x, mn.y, mn.z}, {mx.x, mx.y, mx.z}, {mn.x, mn.y, mx.z}, {mn.x, mx.y, mn.z},
            {mx.x, mn.y, mn.z}, {mn.x, mx.y, mx.z}, {mx.x, mn.y, mx.z}, {mx.x, mx.y, mn.z}};
}

std::vector<Vector3> MathUtils::GetBoundsPosList(const std::vector<Bounds>& aColliders)
{
    std::vector<Vector3> corners;
    for (const Bounds& b : aColliders) {
        const auto c = GetBoundsCorners(b);
        corners.insert(corners.end(), c.begin(), c.end());
    }
    return corners;
}

// Returns the vector between the two points farthest apart, not a position; zero when no pair
// qualifies. It compares every point with every other, so the cost grows with the square of the
// count.
Vector3 MathUtils::GetFarthestPointSegment(const std::vector<Vector3>& aPoint)
{
    Vector3 result = Vector3::Zero();
    float best = 0.f;
    for (const Vector3& pi : aPoint) {
        const Vector3 fi{pi.x, 0.f, pi.z};
        for (const Vector3& pj : aPoint) {
            const Vector3 fj{pj.x, 0.f, pj.z};
            // Skips a point paired with itself and points straight above each other; the distance
            // compared below still includes height.
            if (SqrMagnitude(fj - fi) < 9.99999944e-11f) continue;
            const Vector3 d = pj - pi;
            const float sq = SqrMagnitude(d);
            // On a tie the later pair wins, and each pair is met in both directions, so (0, 0, 0)
            // and (3, 0, 4) give (-3, 0, -4).
            if (sq >= best) {
                best = sq;
                result = d;
            }
        }
    }
    return result;
}

bool MathUtils::IsInFrustum(const Frustum& aCamera, Vector3 aPos)
{
    for (const Plane& plane : aCamera)
        if (!(Dot(plane.normal, aPos) + plane.distance > 0.f)) return false;
    return true;
}

bool MathUtils::IsInFrustum(const Frustum& aCamera, const std::vector<Bounds>& aColliders,
                            const std::vector<Vector3>* aPos)
{
    std::vector<Vector3> points;
    if (aPos) points = *aPos;
    const auto corners = GetBoundsPosList(aColliders);
    points.insert(points.end(), corners.begin(), corners.end());
    for (const Vector3& p : points)
        if (!IsInFrustum(aCamera, p)) return false;
    // Each point and corner has to be inside; with none to check the answer is true.
    return true;
}

bool MathUtils::IsFramingEverything(const Frustum& aCamera, const std::vector<Bounds>& aCollidersToFrame,
                                    std::vector<Vector3>& aPointsToFrame)
{
    const auto corners = GetBoundsPosList(aCollidersToFrame);
    // Added before the test, so the corners stay in the list even when the result is false, and a
    // list reused for another call grows and is tested whole.
    aPointsToFrame.insert(aPointsToFrame.end(), corners.begin(), corners.end());
    for (const Vector3& p : aPointsToFrame)
        if (!IsInFrustum(aCamera, p)) return false;
    return true;
}

bool MathUtils::Approximately(float value1, float value2, float epsilon)
{
    // A difference equal to epsilon passes, so an epsilon of 0 accepts exact equality.
    return std::fabs(value1 - value2) <= epsilon;
}

bool MathUtils::Approximately(Vector2 value1, Vector2 value2, float epsilon)
{
    return Approximately(value1.x, value2.x, epsilon) && Approximately(value1.y, value2.y, epsilon);
}

bool MathUtils::Approximately(const Rect& value1, const Rect& value2, float epsilon)
{
    // Sizes are compared, not far edges: x and width may each be off by epsilon, and the right
    // edge by twice that.
    return Approximately(value1.x, value2.x, epsilon) && Approximately(value1.y, value2.y, epsilon) &&
           Approximately(value1.width, value2.width, epsilon) && Approximately(value1.height, value2.height, epsilon);
}

bool MathUtils::IsInBetween(double testValue, double bound1, double bound2, RangeTest rangeTest)
{
    // The bounds may come in either order: with 10 and 5 and MIN_INCLUDED_MAX_EXCLUDED, 5 is in
    // and 10 is out.
    const double lo = std::min(bound1, bound2), hi = std::max(bound1, bound2);
    switch (rangeTest) {
    case RangeTest::MIN_EXCLUDED_MAX_EXCLUDED: return testValue > lo && testValue < hi;
    case RangeTest::MIN_EXCLUDED_MAX_INCLUDED: return testValue > lo && testValue <= hi;
    case RangeTest::MIN_INCLUDED_MAX_EXCLUDED: return testValue >= lo && testValue < hi;
    case RangeTest::MIN_INCLUDED_MAX_INCLUDED: return testValue >= lo && testValue <= hi;
    }
    // Reached just for a rangeTest outside the four named values.
    return false;
}

}  // namespace QVD
