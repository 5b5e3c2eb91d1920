// Conversions between 2D and 3D vectors, for the engine's vectors and the mathematics package's.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/Log.h"
#include "foundation/MathTypes.h"

namespace Orvo {

class VectorExtensions {
public:
    static std::int32_t Dot(Vector2Int a, Vector2Int b) { return a.x * b.x + a.y * b.y; }
    // -1, 0 or 1 ordering by x, then y, then z.
    static int Compare(Vector3 target, Vector3 other)
    {
        if (target.x != other.x) return target.x < other.x ? -1 : 1;
        if (target.y != other.y) return target.y < other.y ? -1 : 1;
        if (target.z != other.z) return target.z < other.z ? -1 : 1;
        return 0;
    }
    static Vector2 ConvertXZ(Vector3 v) { return {v.x, v.z}; }
    static Vector3 ConvertXZ(Vector2 v) { return {v.x, 0.f, v.y}; }
    static float3 ConvertXZ(float2 v, float y) { return {v.x, y, v.y}; }
    static Vector3 ProjectOnXZ(Vector3 v) { return {v.x, 0.f, v.z}; }
    static float3 ProjectOnXZ(float3 v) { return {v.x, 0.f, v.z}; }
    static void SelfProjectOnXZ(Vector3& v) { v.y = 0.f; }
    // Components by index: 0 = x, 1 = y, 2 = z; any other index is logged and reads 0.
    static Vector2 ToVector2(Vector3 v, int newX, int newY) { return {Component(v, newX), Component(v, newY)}; }
    static bool Approximatively(Vector3 v, Vector3 other)
    {
        return Near(v.x, other.x) && Near(v.y, other.y) && Near(v.z, other.z);
    }

private:
    static float Component(Vector3 v, int index)
    {
        switch (index) {
        case 0: return v.x;
        case 1: return v.y;
        case 2: return v.z;
        default: Log::Error("VectorExtensions.ToVector2: component index out of range"); return 0.f;
        }
    }
    static bool Near(float a, float b)
    {
        return std::fabs(b - a) <
               std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.f * std::numeric_limits<float>::denorm_min());
    }
};

}  // namespace Orvo
