// The framework's stateless math: hash combining, rounding, angles, intervals, intersections, tolerant
// comparison and critically damped smoothing.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <type_traits>
#include <utility>

#include "foundation/MathTypes.h"

namespace Orvo {

// Stateless static functions, plus nested smoothers that do hold state. The hash functions depend
// on the order of their arguments.
class Math {
public:
    static constexpr float SQUARE_ROOT_2 = 1.4142135f;
    static constexpr float SQUARE_ROOT_3 = 1.7320508f;
    // The start value of the object hashes; the integer overloads of GenerateHashCode start from
    // their first argument instead.
    static constexpr std::int32_t HASH_CODE_PRIME_NUMBER_A = 17;
    static constexpr std::int32_t HASH_CODE_PRIME_NUMBER_B = 23;
    static constexpr std::uint32_t HASH_CODE_PRIME_NUMBER_B_UNSIGNED = 23;

    // hashA x 23 + hashB, wrapping modulo 2^32.
    static std::int32_t CombineHash32Together(std::int32_t hashA, std::int32_t hashB)
    {
        // Done unsigned because signed overflow is undefined: -1 and 5 give -23 + 5 = -18.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(hashA) * HASH_CODE_PRIME_NUMBER_B_UNSIGNED +
                                         static_cast<std::uint32_t>(hashB));
    }
    static std::uint32_t CombineHash32Together(std::uint32_t hashA, std::uint32_t hashB)
    {
        return hashA * HASH_CODE_PRIME_NUMBER_B_UNSIGNED + hashB;
    }
    static std::int32_t GenerateHashCode(std::int32_t a, std::int32_t b) { return CombineHash32Together(a, b); }
    static std::int32_t GenerateHashCode(std::int32_t a, std::int32_t b, std::int32_t c)
    {
        // Folds from the left: 1, 2, 3 gives 1 x 23 + 2 = 25, then 25 x 23 + 3 = 578.
        return CombineHash32Together(GenerateHashCode(a, b), c);
    }
    static std::int32_t GenerateHashCode(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d)
    {
        return CombineHash32Together(GenerateHashCode(a, b, c), d);
    }
    static std::int32_t GenerateHashCode(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t e)
    {
        return CombineHash32Together(GenerateHashCode(a, b, c, d), e);
    }
    // A hash code of one object (0 for none), combined from 17.
    template <typename O>
    static std::int32_t GenerateHashCode(const O& object)
    {
        return GenerateObjectHashCode(object);
    }
    // Over one to five objects: from 17, each object's hash combined in order (0 for none).
    template <typename... Objects>
    requires(sizeof...(Objects) >= 1 && sizeof...(Objects) <= 5) static std::int32_t
        GenerateObjectHashCode(const Objects&... objects)
    {
        // For the integers 1 and 2: 17 x 23 + 1 = 392, then 392 x 23 + 2 = 9018, where
        // GenerateHashCode(1, 2) gives 25. The two families must not be mixed for one key.
        std::int32_t hash = HASH_CODE_PRIME_NUMBER_A;
        (AddObjectToHashCode(hash, objects), ...);
        return hash;
    }
    template <typename O>
    static void AddObjectToHashCode(std::int32_t& hash, const O& object)
    {
        hash = CombineHash32Together(hash, ObjectHash(object));
    }
    static std::int32_t GenerateUniqueID(std::int32_t a, std::int32_t b)
    {
        // a fills the upper 16 bits and b the lower: 1 and 2 give 65538. Higher bits are dropped,
        // so ids are distinct only while each number keeps to a 16-bit range; b = -1 and b = 65535
        // give the same id.
        return static_cast<std::int32_t>((static_cast<std::uint32_t>(a) << 16) |
                                         (static_cast<std::uint32_t>(b) & 0xFFFFu));
    }

    template <typename T>
    static bool IsClamped(T value, T min, T max)
    {
        // Both ends count as inside; with min above max nothing is.
        return min <= value && value <= max;
    }
    // The equivalent angle in [shift, shift + 360).
    static float NormalizeAngle(float angle, float shift = 0.f)
    {
        // Adds the whole number of turns that lifts the angle to shift or just above: 370 gets -1
        // turn and gives 10, -90 gets one and gives 270. With shift -180, 190 gives -170.
        return angle + 360.f * std::ceil((shift - angle) / 360.f);
    }
    template <typename T>
    static T Sqr(T value)
    {
        return value * value;
    }
    // Halves go up: -2.5 gives -2.
    static std::int32_t Round(float value) { return static_cast<std::int32_t>(std::floor(value + 0.5f)); }
    template <typename T>
    static void Swap(T& a, T& b)
    {
        std::swap(a, b);
    }
    template <typename L>
    static void Swap(L& list, int index1, int index2)
    {
        std::swap(list[index1], list[index2]);
    }
    // The difference is measured against the larger magnitude unless relativeTo is given: 100 and
    // 100.5 differ by about 0.005. Near zero this is strict, since 0 and 0.001 differ by a full 1;
    // pass relativeTo to set the scale there.
    static bool AlmostEquals(float a, float b, float epsilon, float relativeTo = 0.f)
    {
        if (relativeTo == 0.f) {
            relativeTo = std::max(std::fabs(a), std::fabs(b));
            // Two zeros would otherwise divide 0 by 0.
            if (relativeTo == 0.f) relativeTo = 1.f;
        }
        // Strictly less, so an epsilon of 0 rejects even equal values.
        return std::fabs(a - b) / relativeTo < epsilon;
    }

    static bool IntersectIntervals(float min1, float max1, float min2, float max2, float& resultMin, float& resultMax);
    static bool IntersectIntervals(std::int32_t min1, std::int32_t max1, std::int32_t min2, std::int32_t max2,
                                   std::int32_t& resultMin, std::int32_t& resultMax);
    // One axis of the box test: the range of lambda for which lineStart + lambda * lineDelta lies
    // within the bounds.
    static bool LineIntersectionWithBounds_Component(float lineStart, float lineDelta, float boundsMin, float boundsMax,
                                                     float& lambdaMin, float& lambdaMax);
    // The line is endless both ways: lambda 0 is lineStart and 1 is lineStart + lineDelta, so a
    // caller with a segment must compare the range with 0..1 itself.
    static bool LineIntersectionWithBounds(Vector3 lineStart, Vector3 lineDelta, const Bounds& bounds, float& lambdaMin,
                                           float& lambdaMax);
    // percentageFromP1 is a fraction, 0 at p1 and 1 at p2.
    static bool SegmentsIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection,
                                     float& percentageFromP1);

    // Critically damped smoothing; the velocity is carried from call to call.
    template <typename T>
    class SmoothDampBase {
    public:
        SmoothDampBase(float smoothTime, float maxSpeed) : m_smoothTime(smoothTime), m_maxSpeed(maxSpeed) {}
        virtual ~SmoothDampBase() = default;
        // Call once per step with the time elapsed; smaller steps follow the same curve more
        // finely.
        virtual T Compute(T current, T target, float deltaTime) = 0;
        // Forgets the motion but keeps the smooth time and the max speed; for use when the
        // followed value jumps.
        void Reset() { m_speed = T{}; }
        float SmoothTime() const { return m_smoothTime; }
        // Takes effect at the next Compute, with the speed reached so far carried on.
        void SetSmoothTime(float v) { m_smoothTime = v; }
        float MaxSpeed() const { return m_maxSpeed; }
        void SetMaxSpeed(float v) { m_maxSpeed = v; }
        T Speed() const { return m_speed; }

    protected:
        T m_speed{};
        float m_smoothTime;
        float m_maxSpeed;
    };
    class SmoothDamp : public SmoothDampBase<float> {
    public:
        using SmoothDampBase::SmoothDampBase;
        float Compute(float current, float target, float deltaTime) override;
    };
    // For degrees; it shares the speed and the formula of SmoothDamp and changes just the target
    // it is given.
    class SmoothDampAngle : public SmoothDamp {
    public:
        using SmoothDamp::SmoothDamp;
        float Compute(float current, float target, float deltaTime) override;
    };
    // One speed vector for the three axes, with the limit on its combined length instead of on
    // each axis.
    class SmoothDampVector3 : public SmoothDampBase<Vector3> {
    public:
        using SmoothDampBase::SmoothDampBase;
        Vector3 Compute(Vector3 current, Vector3 target, float deltaTime) override;
    };

private:
    // Picks the hash at compile time, first match first. A type that fits no earlier branch needs
    // a std::hash specialisation to compile.
    template <typename O>
    static std::int32_t ObjectHash(const O& object)
    {
        if constexpr (std::is_same_v<O, std::nullptr_t>) {
            return 0;
        } else if constexpr (std::is_pointer_v<O>) {
            if (!object) return 0;
            // Follows the address, not the object behind it: two equal objects at different
            // addresses count as different, and the code should not be stored between runs.
            return static_cast<std::int32_t>(std::hash<O>()(object));
        } else if constexpr (requires { object.GetHashCode(); }) {
            return static_cast<std::int32_t>(object.GetHashCode());
        } else if constexpr (std::is_integral_v<O> || std::is_enum_v<O>) {
            // The value itself, cut to its low 32 bits: 5 gives 5, and so does 2^32 + 5.
            return static_cast<std::int32_t>(object);
        } else {
            return static_cast<std::int32_t>(std::hash<O>()(object));
        }
    }
};

}  // namespace Orvo
