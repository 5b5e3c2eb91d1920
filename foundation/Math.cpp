/*
 * Computes interval overlaps, line and segment intersections, and smoothed motion towards a
 * target. The box test builds on the interval test: it finds, axis by axis, the stretch of the
 * line inside the box and narrows one common stretch. The smoothers share one formula and keep
 * their speed between calls, so each followed value needs its own instance and the returned value
 * goes back in as the next current.
 */
#include "foundation/Math.h"

namespace Orvo {

bool Math::IntersectIntervals(float min1, float max1, float min2, float max2, float& resultMin, float& resultMax)
{
    // A reversed input counts as empty. The result then runs from +infinity to -infinity, which is
    // itself reversed, so intersecting it again fails too.
    if (min1 > max1 || min2 > max2) {
        resultMin = std::numeric_limits<float>::infinity();
        resultMax = -std::numeric_limits<float>::infinity();
        return false;
    }
    resultMin = std::max(min1, min2);
    resultMax = std::min(max1, max2);
    // Touching ends count: [0, 2] and [2, 5] give [2, 2] and true. Apart, [0, 1] and [3, 4] leave
    // the reversed 3..1 and false.
    return resultMax >= resultMin;
}

bool Math::IntersectIntervals(std::int32_t min1, std::int32_t max1, std::int32_t min2, std::int32_t max2,
                              std::int32_t& resultMin, std::int32_t& resultMax)
{
    if (min1 > max1 || min2 > max2) {
        resultMin = std::numeric_limits<std::int32_t>::max();
        resultMax = std::numeric_limits<std::int32_t>::min();
        return false;
    }
    resultMin = std::max(min1, min2);
    resultMax = std::min(max1, max2);
    return resultMax >= resultMin;
}

bool Math::LineIntersectionWithBounds_Component(float lineStart, float lineDelta, float boundsMin, float boundsMax,
                                                float& lambdaMin, float& lambdaMax)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    // A line that hardly moves on this axis is within the bounds for every lambda or for none, and
    // dividing by its delta would blow up.
    if (std::fabs(lineDelta) < 1e-6f) {
        if (boundsMin - lineStart <= 1e-6f && boundsMax - lineStart >= -1e-6f) {
            lambdaMin = -inf;
            lambdaMax = inf;
            return true;
        }
        lambdaMin = inf;
        lambdaMax = -inf;
        return false;
    }
    const float inv = 1.f / lineDelta;
    const float t1 = (boundsMin - lineStart) * inv;
    const float t2 = (boundsMax - lineStart) * inv;
    // Moving down, the line meets boundsMax first: start 10, delta -2 and bounds 0..4 give t1 = 5
    // and t2 = 3, so the stretch is 3..5.
    if (lineDelta > 0.f) {
        lambdaMin = t1;
        lambdaMax = t2;
    } else {
        lambdaMin = t2;
        lambdaMax = t1;
    }
    return true;
}

bool Math::LineIntersectionWithBounds(Vector3 lineStart, Vector3 lineDelta, const Bounds& bounds, float& lambdaMin,
                                      float& lambdaMax)
{
    const Vector3 min = bounds.Min(), max = bounds.Max();
    if (!LineIntersectionWithBounds_Component(lineStart.x, lineDelta.x, min.x, max.x, lambdaMin, lambdaMax))
        return false;
    const float starts[2] = {lineStart.y, lineStart.z};
    const float deltas[2] = {lineDelta.y, lineDelta.z};
    const float mins[2] = {min.y, min.z};
    const float maxs[2] = {max.y, max.z};
    for (int axis = 0; axis < 2; ++axis) {
        float aMin, aMax;
        if (!LineIntersectionWithBounds_Component(starts[axis], deltas[axis], mins[axis], maxs[axis], aMin, aMax)) {
            lambdaMin = aMin;
            lambdaMax = aMax;
            return false;
        }
        const float curMin = lambdaMin, curMax = lambdaMax;
        if (!IntersectIntervals(curMin, curMax, aMin, aMax, lambdaMin, lambdaMax)) return false;
    }
    return true;
}

bool Math::SegmentsIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4, Vector2& intersection,
                                float& percentageFromP1)
{
    percentageFromP1 = -1.f;
    intersection = Vector2(0.f, 0.f);
    const Vector2 d = p2 - p1, e = p4 - p3;
    const float denominator = d.y * e.x - d.x * e.y;
    // Parallel segments end here, overlapping ones on the same line too, with -1 and (0, 0) in the
    // outputs.
    if (denominator == 0.f) return false;
    // From (0, 0)-(4, 0) and (1, -1)-(1, 1): the denominator is -8, t = -2 / -8 = 0.25, the
    // crossing is (1, 0) and u = 0.5. The outputs are set before the range checks, so they can
    // describe a crossing outside the segments while the result is false.
    const float t = ((p1.x - p3.x) * e.y + (p3.y - p1.y) * e.x) / denominator;
    intersection = p1 + d * t;
    percentageFromP1 = t;
    if (t < 0.f || t > 1.f) return false;
    const float u = (d.y * (p3.x - p1.x) + d.x * (p1.y - p3.y)) / -denominator;
    return u >= 0.f && u <= 1.f;
}

float Math::SmoothDamp::Compute(float current, float target, float deltaTime)
{
    const float smoothTime = std::max(0.0001f, m_smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float k = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float requested = target;
    const float maxChange = m_maxSpeed * smoothTime;
    // The speed limit works by pulling the goal nearer: with smooth time 0.3 and max speed 10,
    // going from 0 to 8 aims at 3 in this step.
    const float change = std::clamp(current - requested, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (m_speed + omega * change) * deltaTime;
    m_speed = (m_speed - omega * temp) * k;
    float output = goal + (change + temp) * k;
    // True once the output has reached or passed the target from current's side; it then stops
    // there instead of swinging back.
    if ((requested - current > 0.f) == (output > requested)) {
        output = requested;
        m_speed = 0.f;
    }
    return output;
}

float Math::SmoothDampAngle::Compute(float current, float target, float deltaTime)
{
    float delta = target - current;
    // Wraps the difference so that the turn goes the short way: 350 to 10 gives -340, then 20, so
    // the goal is 370. The output is not wrapped back into 0..360.
    delta = std::clamp(delta - 360.f * std::floor(delta / 360.f), 0.f, 360.f);
    if (delta > 180.f) delta -= 360.f;
    return SmoothDamp::Compute(current, current + delta, deltaTime);
}

Vector3 Math::SmoothDampVector3::Compute(Vector3 current, Vector3 target, float deltaTime)
{
    const float smoothTime = std::max(0.0001f, m_smoothTime);
    const float omega = 2.f / smoothTime;
    const float x = omega * deltaTime;
    const float k = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 requested = target;
    Vector3 change = current - requested;
    const float maxChange = m_maxSpeed * smoothTime;
    const float length = Magnitude(change);
    // Shortens the whole vector, so the limit keeps the direction of travel.
    if (length > maxChange && length > 0.f) change = change * (maxChange / length);
    const Vector3 goal = current - change;
    const Vector3 temp = (m_speed + change * omega) * deltaTime;
    m_speed = (m_speed - temp * omega) * k;
    Vector3 output = goal + (change + temp) * k;
    if (Dot(requested - current, output - requested) > 0.f) {
        output = requested;
        m_speed = Vector3::Zero();
    }
    return output;
}

}  // namespace Orvo
