// The online layer's tweens: frame tasks that move a value to a target over a duration along an easing curve,
// waits, and periodic values of the engine clock.
#pragma once

#include <functional>
#include <memory>

namespace CorvaneNet::Utils {

enum class EaseType {
    Linear = 0, QuadIn = 1, QuadOut = 2, QuadInOut = 3, CubeIn = 4, CubeOut = 5, CubeInOut = 6, BackIn = 7,
    BackOut = 8, BackInOut = 9, ExpoIn = 10, ExpoOut = 11, ExpoInOut = 12, SineIn = 13, SineOut = 14,
    SineInOut = 15, ElasticIn = 16, ElasticOut = 17, ElasticInOut = 18,
};

using Easer = std::function<float(float)>;
using Predicate = std::function<bool()>;

struct Ease {
    // Any value outside the enumeration gives Linear.
    static const Easer& FromType(EaseType type);
    static const Easer& Linear() { return FromType(EaseType::Linear); }
};

struct Vector2 {
    float x = 0, y = 0;
};
struct Vector3 {
    float x = 0, y = 0, z = 0;
};

// A frame task: Step is called once per frame with the frame's delta time and returns false once finished.
class FrameTask {
public:
    virtual ~FrameTask() = default;
    virtual bool Step(float deltaTime) = 0;
};

class Easing {
public:
    static std::unique_ptr<FrameTask> EaseFromTo(float from, float to, float duration, Easer easer,
                                                 std::function<void(float)> easeMethod,
                                                 std::function<void()> actionAfterEasing = {});
    static std::unique_ptr<FrameTask> EaseFromTo(Vector2 from, Vector2 to, float duration, Easer easer,
                                                 std::function<void(Vector2)> easeMethod,
                                                 std::function<void()> actionAfterEasing = {});
    static std::unique_ptr<FrameTask> Wait(float duration);
    static std::unique_ptr<FrameTask> WaitUntil(Predicate predicate);

    // Periodic values of the engine's scaled clock.
    static float Wave(float duration, float from, float to, float offsetPercent = 0.f);
    static Vector3 Wave(float duration, Vector3 from, Vector3 to, float offsetPercent = 0.f);
    // A ramp from `from` towards `to` that starts again every `duration` seconds.
    static float Loop(float duration, float from, float to, float offsetPercent = 0.f);
    static Vector3 Loop(float duration, Vector3 from, Vector3 to, float offsetPercent = 0.f);
};

}  // namespace CorvaneNet::Utils
