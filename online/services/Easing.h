// The online layer's tweens: frame tasks that move a value to a target over a duration along an easing curve,
// waits, and periodic values of the engine clock.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"
#include "foundation/Ease.h"

namespace engine {
class LayoutElement;
class RectTransform;
}  // namespace engine

namespace CorvaneNet::Utils {

// The curves are the foundation's; the online layer names them as its own.
using EaseType = Orvo::EaseType;
using Easer = Orvo::Easer;
// A rotation about the view axis in degrees, for the periodic values that blend rotations along the shorter arc.
struct Rotation {
    float Degrees = 0.f;
};
using Predicate = std::function<bool()>;

struct Ease {
    // Any value outside the enumeration gives Linear.
    static const Easer& FromType(EaseType type) { return Orvo::Ease::FromType(type); }
    static const Easer& Linear() { return Orvo::Ease::Linear; }
};

using engine::Vector2;
using engine::Vector3;

// A frame task: Step is called once per frame with the frame's delta time and returns false once finished.
class FrameTask {
public:
    virtual ~FrameTask() = default;
    virtual bool Step(float deltaTime) = 0;
};

class Easing {
public:
    using TransformRef = engine::WeakRef<engine::Transform>;
    using Parameters = std::vector<float>;

    // The engine task that steps a frame task with each frame's delta time, for starting on a component.
    static engine::Task Run(std::shared_ptr<FrameTask> task);

    static std::unique_ptr<FrameTask> EaseFromTo(float from, float to, float duration, Easer easer,
                                                 std::function<void(float)> easeMethod,
                                                 std::function<void()> actionAfterEasing = {});
    static std::unique_ptr<FrameTask> EaseFromTo(Vector2 from, Vector2 to, float duration, Easer easer,
                                                 std::function<void(Vector2)> easeMethod,
                                                 std::function<void()> actionAfterEasing = {});
    // Position, scale and rotation are the transform's local ones. Only MoveTo tolerates a destroyed transform.
    static std::unique_ptr<FrameTask> MoveTo(TransformRef transform, Vector3 target, float duration, Easer easer,
                                             std::function<void()> actionAfterEasing = {});
    static std::unique_ptr<FrameTask> MoveTo(TransformRef transform, Vector3 target, float duration, Easer easer,
                                             std::function<void(const Parameters&)> actionAfterEasing,
                                             Parameters parameters);
    static std::unique_ptr<FrameTask> MoveTo(TransformRef transform, Vector3 target, float duration);
    static std::unique_ptr<FrameTask> MoveTo(TransformRef transform, Vector3 target, float duration, EaseType ease,
                                             std::function<void()> actionAfterEasing = {});
    static std::unique_ptr<FrameTask> MoveTo(TransformRef transform, Vector3 target, float duration, EaseType ease,
                                             std::function<void(const Parameters&)> actionAfterEasing,
                                             Parameters parameters);
    // The ...From forms set the value to `target` at once, then tween it back to where it was.
    static std::unique_ptr<FrameTask> MoveFrom(TransformRef transform, Vector3 target, float duration,
                                               Easer easer = Ease::Linear());
    static std::unique_ptr<FrameTask> MoveFrom(TransformRef transform, Vector3 target, float duration, EaseType ease);
    // The layout element's minimum width and height; the end sets them exactly.
    static std::unique_ptr<FrameTask> ScaleLayoutTo(engine::WeakRef<engine::LayoutElement> layoutElement,
                                                    float minWidth, float minHeight, float duration, Easer ease,
                                                    std::function<void()> actionAfterEasing = {});
    // The rectangle's width and height, each step setting the horizontal then the vertical size against the
    // current anchors.
    static std::unique_ptr<FrameTask> ScaleRectransformTo(engine::WeakRef<engine::RectTransform> rectTransform,
                                                          float width, float height, float duration, Easer ease,
                                                          std::function<void()> actionAfterEasing = {});
    static std::unique_ptr<FrameTask> ScaleTo(TransformRef transform, Vector3 target, float duration,
                                              Easer easer = Ease::Linear(),
                                              std::function<void()> actionAfterEasing = {});
    static std::unique_ptr<FrameTask> ScaleTo(TransformRef transform, Vector3 target, float duration, EaseType ease,
                                              std::function<void()> actionAfterEasing = {});
    static std::unique_ptr<FrameTask> ScaleFrom(TransformRef transform, Vector3 target, float duration,
                                                Easer easer = Ease::Linear());
    static std::unique_ptr<FrameTask> ScaleFrom(TransformRef transform, Vector3 target, float duration, EaseType ease);
    // Rotation about the view axis (degrees), blended along the shorter arc with the weight clamped to [0, 1].
    static std::unique_ptr<FrameTask> RotateTo(TransformRef transform, float target, float duration,
                                               Easer easer = Ease::Linear());
    static std::unique_ptr<FrameTask> RotateTo(TransformRef transform, float target, float duration, EaseType ease);
    static std::unique_ptr<FrameTask> RotateFrom(TransformRef transform, float target, float duration,
                                                 Easer easer = Ease::Linear());
    static std::unique_ptr<FrameTask> RotateFrom(TransformRef transform, float target, float duration, EaseType ease);
    // Along the quadratic Bezier curve from the position through the pull of control to target.
    static std::unique_ptr<FrameTask> CurveTo(TransformRef transform, Vector3 control, Vector3 target, float duration,
                                              Easer easer = Ease::Linear());
    static std::unique_ptr<FrameTask> CurveTo(TransformRef transform, Vector3 control, Vector3 target, float duration,
                                              EaseType ease);
    static std::unique_ptr<FrameTask> CurveFrom(TransformRef transform, Vector3 control, Vector3 start, float duration,
                                                Easer easer = Ease::Linear());
    static std::unique_ptr<FrameTask> CurveFrom(TransformRef transform, Vector3 control, Vector3 start, float duration,
                                                EaseType ease);
    // Random offsets within the amount on each axis around the position, then back to it.
    static std::unique_ptr<FrameTask> Shake(TransformRef transform, Vector3 amount, float duration);
    static std::unique_ptr<FrameTask> Shake(TransformRef transform, float amount, float duration);
    static std::unique_ptr<FrameTask> Wait(float duration);
    static std::unique_ptr<FrameTask> WaitUntil(Predicate predicate);

    // Periodic values of the engine's scaled clock.
    static float Wave(float duration, float from, float to, float offsetPercent = 0.f);
    static Vector3 Wave(float duration, Vector3 from, Vector3 to, float offsetPercent = 0.f);
    static Rotation Wave(float duration, Rotation from, Rotation to, float offsetPercent = 0.f);
    // A ramp from `from` towards `to` that starts again every `duration` seconds.
    static float Loop(float duration, float from, float to, float offsetPercent = 0.f);
    static Vector3 Loop(float duration, Vector3 from, Vector3 to, float offsetPercent = 0.f);
    static Rotation Loop(float duration, Rotation from, Rotation to, float offsetPercent = 0.f);
};

}  // namespace CorvaneNet::Utils
