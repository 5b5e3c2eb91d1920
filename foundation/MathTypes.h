// Small value types the math utilities need beside the engine's vectors: integer vectors, rectangles,
// axis-aligned bounds, planes, colours (of floats and of bytes), rotations, four-component vectors and the
// mathematics package's float vectors.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/Math.h"

namespace Orvo {

using engine::Vector2;
using engine::Vector3;

struct Vector2Int {
    std::int32_t x = 0, y = 0;
    bool operator==(const Vector2Int&) const = default;
};

struct Rect {
    float x = 0.f, y = 0.f, width = 0.f, height = 0.f;
    bool operator==(const Rect&) const = default;
};

// An axis-aligned box given by its centre and extents (half sizes).
struct Bounds {
    Vector3 center;
    Vector3 extents;
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
};

// A plane whose normal points inwards: a point p is inside when Dot(normal, p) + distance > 0.
struct Plane {
    Vector3 normal;
    float distance = 0.f;
};

struct Color {
    float r = 0.f, g = 0.f, b = 0.f, a = 1.f;
    bool operator==(const Color&) const = default;
};
// A colour of four bytes.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
};

// A rotation as a unit quaternion; the default turns nothing.
struct Quaternion {
    float x = 0.f, y = 0.f, z = 0.f, w = 1.f;
    bool operator==(const Quaternion&) const = default;
};

struct Vector4 {
    float x = 0.f, y = 0.f, z = 0.f, w = 0.f;
    bool operator==(const Vector4&) const = default;
};

// The mathematics package's float vectors.
struct float2 {
    float x = 0.f, y = 0.f;
    bool operator==(const float2&) const = default;
};
struct float3 {
    float x = 0.f, y = 0.f, z = 0.f;
    bool operator==(const float3&) const = default;
};

inline float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
inline float Magnitude(Vector3 v) { return std::sqrt(Dot(v, v)); }
inline float SqrMagnitude(Vector3 v) { return Dot(v, v); }
inline float Magnitude(Vector2 v) { return std::sqrt(Dot(v, v)); }
inline Vector3 operator/(Vector3 v, float d) { return {v.x / d, v.y / d, v.z / d}; }

}  // namespace Orvo
