// Operations over paths on the navigation mesh: length, reach, points along a path, the shortest path.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace Orvo {

// A route as straight segments from corner to corner; no corners when no route exists.
struct NavMeshPath {
    std::vector<engine::Vector3> corners;
};

class NavMeshUtil {
public:
    // The navigation mesh's path query (from, to, area mask) filling a path; installed by whatever provides the
    // mesh. Without one, no route exists.
    using PathQuery = std::function<void(engine::Vector3 from, engine::Vector3 to, int areaMask, NavMeshPath& path)>;
    static void SetPathQuery(PathQuery query);

    static std::shared_ptr<NavMeshPath> GetNavMeshPath(engine::Vector3 aFrom, engine::Vector3 aTo);
    static float GetNavMeshPathLength(const NavMeshPath& aPath);
    static float GetNavMeshDistance(engine::Vector3 aFrom, engine::Vector3 aTo);
    static bool IsNavMeshCloseTo(engine::Vector3 aFrom, engine::Vector3 aTo, float aDistance);
    static bool GetNavMeshPos(const NavMeshPath* aPath, float aDistance, engine::Vector3& aPosition);
    static bool GetNavMeshPos(engine::Vector3 aFrom, engine::Vector3 aTo, float aDistance, engine::Vector3& aPosition);
    static engine::Vector3 RemoveNavMeshLength(const NavMeshPath& aPath, float aLength);
    static const NavMeshPath* GetShortestPath(const std::vector<const NavMeshPath*>& aPaths);
};

}  // namespace Orvo
