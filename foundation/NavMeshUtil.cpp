/*
 * Answers distance and position questions about routes, using one path query shared by the whole
 * process. The overloads taking two points fetch a route through GetNavMeshPath and then work on
 * its corners. A path without corners means no route, and shows up as length -1, a false result, a
 * zero vector or a null pointer, depending on the method. SetPathQuery has to run before a route
 * can be found.
 */
#include "foundation/NavMeshUtil.h"

#include <cmath>
#include <limits>

namespace Orvo {

namespace {
// The function-local static is built on first use, so a query can be installed even during static
// initialisation of another source file.
NavMeshUtil::PathQuery& Query()
{
    static NavMeshUtil::PathQuery query;
    return query;
}
float Length(engine::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
float Distance(engine::Vector3 a, engine::Vector3 b) { return Length(b - a); }
engine::Vector3 UnitDirection(engine::Vector3 from, engine::Vector3 to)
{
    const float length = Distance(from, to);
    return length > 0.00001f ? (to - from) * (1.f / length) : engine::Vector3::Zero();
}
}  // namespace

void NavMeshUtil::SetPathQuery(PathQuery query) { Query() = std::move(query); }

std::shared_ptr<NavMeshPath> NavMeshUtil::GetNavMeshPath(engine::Vector3 aFrom, engine::Vector3 aTo)
{
    auto path = std::make_shared<NavMeshPath>();
    if (Query()) Query()(aFrom, aTo, -1, *path);
    return path;
}

float NavMeshUtil::GetNavMeshPathLength(const NavMeshPath& aPath)
{
    // The -1 sets a missing route apart from a path with a single corner, whose length is 0.
    if (aPath.corners.empty()) return -1.f;
    float length = 0.f;
    for (std::size_t i = 1; i < aPath.corners.size(); ++i) length += Distance(aPath.corners[i - 1], aPath.corners[i]);
    return length;
}

float NavMeshUtil::GetNavMeshDistance(engine::Vector3 aFrom, engine::Vector3 aTo)
{
    return GetNavMeshPathLength(*GetNavMeshPath(aFrom, aTo));
}

bool NavMeshUtil::IsNavMeshCloseTo(engine::Vector3 aFrom, engine::Vector3 aTo, float aDistance)
{
    const float length = GetNavMeshDistance(aFrom, aTo);
    // Without the first test a missing route would count as close, as -1 is below any non-negative
    // distance. Exact comparison works because the -1 is passed on unchanged.
    return length != -1.f && length <= aDistance;
}

bool NavMeshUtil::GetNavMeshPos(const NavMeshPath* aPath, float aDistance, engine::Vector3& aPosition)
{
    if (!aPath || aPath->corners.empty()) {
        aPosition = engine::Vector3::Zero();
        return false;
    }
    const auto& c = aPath->corners;
    float walked = 0.f;
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
        const float end = walked + Distance(c[i], c[i + 1]);
        // With corners (0,0,0), (3,0,0), (3,0,4) and distance 5, the segments end at 3 and 7, so
        // the second one gives (3,0,2). A negative distance gives the first corner, and one at or
        // past the end gives the last.
        if (aDistance < end) {
            aPosition = c[i] + UnitDirection(c[i], c[i + 1]) * std::max(aDistance - walked, 0.f);
            return true;
        }
        walked = end;
    }
    aPosition = c.back();
    return true;
}

bool NavMeshUtil::GetNavMeshPos(engine::Vector3 aFrom, engine::Vector3 aTo, float aDistance, engine::Vector3& aPosition)
{
    auto path = GetNavMeshPath(aFrom, aTo);
    return GetNavMeshPos(path.get(), aDistance, aPosition);
}

engine::Vector3 NavMeshUtil::RemoveNavMeshLength(const NavMeshPath& aPath, float aLength)
{
    if (aPath.corners.empty()) return engine::Vector3::Zero();
    std::vector<engine::Vector3> points = aPath.corners;
    float removed = 0.f;
    // Walks back from the end on a copy of the corners. For (0,0,0), (3,0,0), (3,0,4) and length
    // 5, the last segment uses up 4 and the remaining 1 is cut from the first, giving (2,0,0). If
    // the length covers the whole path, the first corner is left.
    for (int k = static_cast<int>(points.size()) - 2; k >= 0; --k) {
        const engine::Vector3 a = points[static_cast<std::size_t>(k)], b = points[static_cast<std::size_t>(k) + 1];
        const float s = Distance(a, b);
        if (s > aLength - removed) {
            const engine::Vector3 u = s > 0.00001f ? (b - a) * (1.f / s) : engine::Vector3::Zero();
            points[static_cast<std::size_t>(k) + 1] = a + u * (s - (aLength - removed));
            break;
        }
        points.erase(points.begin() + k + 1);
        removed += s;
    }
    return points.back();
}

const NavMeshPath* NavMeshUtil::GetShortestPath(const std::vector<const NavMeshPath*>& aPaths)
{
    const NavMeshPath* best = nullptr;
    float bestLength = std::numeric_limits<float>::infinity();
    for (const NavMeshPath* p : aPaths) {
        // Empty paths must be skipped, since their length of -1 would beat every real one. On a
        // tie the earlier path stays.
        if (!p || p->corners.empty()) continue;
        const float length = GetNavMeshPathLength(*p);
        if (length < bestLength) {
            best = p;
            bestLength = length;
        }
    }
    return best;
}

}  // namespace Orvo
