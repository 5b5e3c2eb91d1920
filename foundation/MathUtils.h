// The game's geometry and tolerance tests (layout, camera framing, card-id ranges).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/MathTypes.h"

namespace engine {
class Transform;
}

namespace QVD {

using Orvo::Bounds;
using Orvo::Plane;
using Orvo::Rect;
using Orvo::Vector2;
using Orvo::Vector3;

class MathUtils {
public:
    enum class RangeTest : std::int32_t {
        MIN_EXCLUDED_MAX_EXCLUDED = 0,
        MIN_EXCLUDED_MAX_INCLUDED = 1,
        MIN_INCLUDED_MAX_EXCLUDED = 2,
        MIN_INCLUDED_MAX_INCLUDED = 3,
    };
    // A camera's six view planes, normals inwards.
    using Frustum = std::array<Plane, 6>;

    // Result in [0, 360).
    static float NormalizeAngle(float aAngle);
    // Seconds from the start of year 1 to now (UTC), at full resolution.
    static double CurrentTimeInSeconds();
    static Vector3 ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point);
    // 0 on the segment, 1 before linePoint1, 2 beyond linePoint2.
    static int PointOnWhichSideOfLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point);
    static Vector3 ProjectPointOnLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point);
    static bool IsWithinDistance(Vector3 aPos, const std::vector<Vector3>* aOtherPos, float aDistance);
    static Vector3 ComputeOBBCenter(const engine::Transform& aOri, const std::vector<Vector3>& aPoints);
    static std::vector<Vector3> GetBoundsCorners(const Bounds& aBounds);
    // The 8 corners of each collider's world bounds, collider after collider.
    static std::vector<Vector3> GetBoundsPosList(const std::vector<Bounds>& aColliders);
    static Vector3 GetFarthestPointSegment(const std::vector<Vector3>& aPoint);
    static bool IsInFrustum(const Frustum& aCamera, Vector3 aPos);
    static bool IsInFrustum(const Frustum& aCamera, const std::vector<Bounds>& aColliders,
                            const std::vector<Vector3>* aPos);
    // Appends the colliders' corners to aPointsToFrame (which keeps them).
    static bool IsFramingEverything(const Frustum& aCamera, const std::vector<Bounds>& aCollidersToFrame,
                                    std::vector<Vector3>& aPointsToFrame);
    static bool Approximately(float value1, float value2, float epsilon);
    static bool Approximately(Vector2 value1, Vector2 value2, float epsilon);
    static bool Approximately(const Rect& value1, const Rect& value2, float epsilon);
    static bool IsInBetween(double testValue, double bound1, double bound2, RangeTest rangeTest);
};

}  // namespace QVD
