#include "online/services/Easing.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

namespace CorvaneNet::Utils {

namespace {

// Reads the start on the first step, then writes start + range * curve each frame and the exact target at the end.
template <typename T, typename Write>
class TweenTask : public FrameTask {
public:
    TweenTask(T from, T to, float duration, Easer easer, Write write, std::function<void()> after,
              std::function<T()> read = {}, std::function<T(T, T, float)> blend = {})
        : m_Start(from),
          m_Target(to),
          m_Duration(duration),
          m_Easer(std::move(easer)),
          m_Write(std::move(write)),
          m_After(std::move(after)),
          m_Read(std::move(read)),
          m_BlendFn(std::move(blend))
    {}
    bool Step(float deltaTime) override
    {
        if (!m_Started) {
            m_Started = true;
            if (m_Read) m_Start = m_Read();
        }
        if (m_Elapsed < m_Duration) {
            float gap = m_Duration - m_Elapsed;
            m_Elapsed = gap <= deltaTime ? m_Duration : m_Elapsed + deltaTime;
            float p = m_Easer(m_Elapsed / m_Duration);
            m_Write(Blend(p));
            return true;
        }
        m_Write(m_Target);
        if (m_After) m_After();
        return false;
    }

private:
    T Blend(float p) const
    {
        if (m_BlendFn) return m_BlendFn(m_Start, m_Target, p);
        if constexpr (std::is_same_v<T, float>) return m_Start + (m_Target - m_Start) * p;
        else return m_Start + (m_Target - m_Start) * p;
    }
    T m_Start, m_Target;
    float m_Duration;
    float m_Elapsed = 0.f;
    Easer m_Easer;
    Write m_Write;
    std::function<void()> m_After;
    std::function<T()> m_Read;
    std::function<T(T, T, float)> m_BlendFn;
    bool m_Started = false;
};

class ShakeTask : public FrameTask {
public:
    ShakeTask(Easing::TransformRef transform, Vector3 amount, float duration)
        : m_Transform(std::move(transform)), m_Amount(amount), m_Left(duration)
    {}
    bool Step(float deltaTime) override
    {
        if (!m_Started) {
            m_Started = true;
            m_Start = m_Transform->GetLocalPosition();
        }
        if (m_Left > 0.f) {
            m_Left -= deltaTime;
            Vector3 offset{Draw(m_Amount.x), Draw(m_Amount.y), Draw(m_Amount.z)};
            m_Transform->SetLocalPosition(m_Start + offset);
            return true;
        }
        m_Transform->SetLocalPosition(m_Start);
        return false;
    }

private:
    // Uniform in [-a, a]; presentation only, so the generator's sequence does not matter.
    float Draw(float a)
    {
        m_State = m_State * 1664525u + 1013904223u;
        float u = static_cast<float>(m_State >> 8) / static_cast<float>(1u << 24);
        return (u * 2.f - 1.f) * a;
    }
    Easing::TransformRef m_Transform;
    Vector3 m_Amount;
    float m_Left;
    Vector3 m_Start;
    bool m_Started = false;
    std::uint32_t m_State = 0x9E3779B9u;
};

float AngleBlend(float from, float to, float p)
{
    float w = p < 0.f ? 0.f : (p > 1.f ? 1.f : p);
    float delta = std::fmod(to - from, 360.f);
    if (delta > 180.f) delta -= 360.f;
    if (delta < -180.f) delta += 360.f;
    return from + delta * w;
}

class WaitTask : public FrameTask {
public:
    explicit WaitTask(float duration) : m_Left(duration) {}
    bool Step(float deltaTime) override
    {
        if (m_Left <= 0.f) return false;
        m_Left -= deltaTime;
        return true;
    }

private:
    float m_Left;
};

class WaitUntilTask : public FrameTask {
public:
    explicit WaitUntilTask(Predicate p) : m_Predicate(std::move(p)) {}
    bool Step(float) override { return !m_Predicate(); }

private:
    Predicate m_Predicate;
};

using PositionWrite = std::function<void(Vector3)>;

PositionWrite PositionWriter(Easing::TransformRef t)
{
    // A destroyed transform is written no more.
    return [t](Vector3 v) {
        if (t) t->SetLocalPosition(v);
    };
}

std::function<Vector3()> PositionReader(Easing::TransformRef t)
{
    return [t] { return t ? t->GetLocalPosition() : Vector3{}; };
}

float Clamp01(float k) { return k < 0.f ? 0.f : (k > 1.f ? 1.f : k); }
Vector3 Lerp(Vector3 a, Vector3 b, float k) { return a + (b - a) * k; }

}  // namespace

std::unique_ptr<FrameTask> Easing::EaseFromTo(float from, float to, float duration, Easer easer,
                                              std::function<void(float)> easeMethod,
                                              std::function<void()> actionAfterEasing)
{
    return std::make_unique<TweenTask<float, std::function<void(float)>>>(
        from, to, duration, std::move(easer), std::move(easeMethod), std::move(actionAfterEasing));
}

std::unique_ptr<FrameTask> Easing::EaseFromTo(Vector2 from, Vector2 to, float duration, Easer easer,
                                              std::function<void(Vector2)> easeMethod,
                                              std::function<void()> actionAfterEasing)
{
    return std::make_unique<TweenTask<Vector2, std::function<void(Vector2)>>>(
        from, to, duration, std::move(easer), std::move(easeMethod), std::move(actionAfterEasing));
}

engine::Task Easing::Run(std::shared_ptr<FrameTask> task)
{
    while (task->Step(engine::Time::GetDeltaTime())) co_await engine::WaitForFrame{};
}

std::unique_ptr<FrameTask> Easing::MoveTo(TransformRef transform, Vector3 target, float duration, Easer easer,
                                          std::function<void()> actionAfterEasing)
{
    return std::make_unique<TweenTask<Vector3, PositionWrite>>(Vector3{}, target, duration, std::move(easer),
                                                               PositionWriter(transform), std::move(actionAfterEasing),
                                                               PositionReader(transform));
}

std::unique_ptr<FrameTask> Easing::MoveTo(TransformRef transform, Vector3 target, float duration, Easer easer,
                                          std::function<void(const Parameters&)> actionAfterEasing,
                                          Parameters parameters)
{
    std::function<void()> after;
    if (actionAfterEasing)
        after = [actionAfterEasing, parameters = std::move(parameters)] { actionAfterEasing(parameters); };
    return MoveTo(std::move(transform), target, duration, std::move(easer), std::move(after));
}

std::unique_ptr<FrameTask> Easing::MoveTo(TransformRef transform, Vector3 target, float duration)
{
    return MoveTo(std::move(transform), target, duration, Ease::Linear(), std::function<void()>());
}

std::unique_ptr<FrameTask> Easing::MoveTo(TransformRef transform, Vector3 target, float duration, EaseType ease,
                                          std::function<void()> actionAfterEasing)
{
    return MoveTo(std::move(transform), target, duration, Ease::FromType(ease), std::move(actionAfterEasing));
}

std::unique_ptr<FrameTask> Easing::MoveFrom(TransformRef transform, Vector3 target, float duration, Easer easer)
{
    Vector3 back = transform->GetLocalPosition();
    transform->SetLocalPosition(target);
    return MoveTo(std::move(transform), back, duration, std::move(easer), std::function<void()>());
}

std::unique_ptr<FrameTask> Easing::MoveTo(TransformRef transform, Vector3 target, float duration, EaseType ease,
                                          std::function<void(const Parameters&)> actionAfterEasing,
                                          Parameters parameters)
{
    return MoveTo(std::move(transform), target, duration, Ease::FromType(ease), std::move(actionAfterEasing),
                  std::move(parameters));
}

std::unique_ptr<FrameTask> Easing::MoveFrom(TransformRef transform, Vector3 target, float duration, EaseType ease)
{
    return MoveFrom(std::move(transform), target, duration, Ease::FromType(ease));
}

std::unique_ptr<FrameTask> Easing::ScaleLayoutTo(engine::WeakRef<engine::LayoutElement> layoutElement, float minWidth,
                                                 float minHeight, float duration, Easer ease,
                                                 std::function<void()> actionAfterEasing)
{
    auto write = [layoutElement](Vector2 v) {
        layoutElement->minWidth = v.x;
        layoutElement->minHeight = v.y;
    };
    auto read = [layoutElement] { return Vector2{layoutElement->minWidth, layoutElement->minHeight}; };
    return std::make_unique<TweenTask<Vector2, std::function<void(Vector2)>>>(
        Vector2{}, Vector2{minWidth, minHeight}, duration, std::move(ease), write, std::move(actionAfterEasing), read);
}

std::unique_ptr<FrameTask> Easing::ScaleRectransformTo(engine::WeakRef<engine::RectTransform> rectTransform,
                                                       float width, float height, float duration, Easer ease,
                                                       std::function<void()> actionAfterEasing)
{
    auto write = [rectTransform](Vector2 v) {
        rectTransform->SetSizeWithCurrentAnchors(engine::RectAxis::Horizontal, v.x);
        rectTransform->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, v.y);
    };
    auto read = [rectTransform] { return rectTransform->GetSize(); };
    return std::make_unique<TweenTask<Vector2, std::function<void(Vector2)>>>(
        Vector2{}, Vector2{width, height}, duration, std::move(ease), write, std::move(actionAfterEasing), read);
}

std::unique_ptr<FrameTask> Easing::ScaleTo(TransformRef transform, Vector3 target, float duration, Easer easer,
                                           std::function<void()> actionAfterEasing)
{
    auto write = [transform](Vector3 v) { transform->SetLocalScale(v); };
    auto read = [transform] { return transform->GetLocalScale(); };
    return std::make_unique<TweenTask<Vector3, std::function<void(Vector3)>>>(
        Vector3{}, target, duration, std::move(easer), write, std::move(actionAfterEasing), read);
}

std::unique_ptr<FrameTask> Easing::ScaleFrom(TransformRef transform, Vector3 target, float duration, Easer easer)
{
    Vector3 back = transform->GetLocalScale();
    transform->SetLocalScale(target);
    return ScaleTo(std::move(transform), back, duration, std::move(easer));
}

std::unique_ptr<FrameTask> Easing::ScaleTo(TransformRef transform, Vector3 target, float duration, EaseType ease,
                                           std::function<void()> actionAfterEasing)
{
    return ScaleTo(std::move(transform), target, duration, Ease::FromType(ease), std::move(actionAfterEasing));
}

std::unique_ptr<FrameTask> Easing::ScaleFrom(TransformRef transform, Vector3 target, float duration, EaseType ease)
{
    return ScaleFrom(std::move(transform), target, duration, Ease::FromType(ease));
}

std::unique_ptr<FrameTask> Easing::RotateTo(TransformRef transform, float target, float duration, EaseType ease)
{
    return RotateTo(std::move(transform), target, duration, Ease::FromType(ease));
}

std::unique_ptr<FrameTask> Easing::RotateFrom(TransformRef transform, float target, float duration, EaseType ease)
{
    return RotateFrom(std::move(transform), target, duration, Ease::FromType(ease));
}

std::unique_ptr<FrameTask> Easing::RotateTo(TransformRef transform, float target, float duration, Easer easer)
{
    auto write = [transform](float v) { transform->SetLocalRotation(v); };
    auto read = [transform] { return transform->GetLocalRotation(); };
    return std::make_unique<TweenTask<float, std::function<void(float)>>>(
        0.f, target, duration, std::move(easer), write, std::function<void()>(), read, AngleBlend);
}

std::unique_ptr<FrameTask> Easing::RotateFrom(TransformRef transform, float target, float duration, Easer easer)
{
    float back = transform->GetLocalRotation();
    transform->SetLocalRotation(target);
    return RotateTo(std::move(transform), back, duration, std::move(easer));
}

std::unique_ptr<FrameTask> Easing::CurveTo(TransformRef transform, Vector3 control, Vector3 target, float duration,
                                           Easer easer)
{
    auto bezier = [control](Vector3 start, Vector3 end, float p) {
        float q = 1.f - p;
        return start * (q * q) + control * (2.f * q * p) + end * (p * p);
    };
    return std::make_unique<TweenTask<Vector3, PositionWrite>>(Vector3{}, target, duration, std::move(easer),
                                                               PositionWriter(transform), std::function<void()>(),
                                                               PositionReader(transform), bezier);
}

std::unique_ptr<FrameTask> Easing::CurveFrom(TransformRef transform, Vector3 control, Vector3 start, float duration,
                                             Easer easer)
{
    Vector3 back = transform->GetLocalPosition();
    transform->SetLocalPosition(start);
    return CurveTo(std::move(transform), control, back, duration, std::move(easer));
}

std::unique_ptr<FrameTask> Easing::CurveTo(TransformRef transform, Vector3 control, Vector3 target, float duration,
                                           EaseType ease)
{
    return CurveTo(std::move(transform), control, target, duration, Ease::FromType(ease));
}

std::unique_ptr<FrameTask> Easing::CurveFrom(TransformRef transform, Vector3 control, Vector3 start, float duration,
                                             EaseType ease)
{
    return CurveFrom(std::move(transform), control, start, duration, Ease::FromType(ease));
}

std::unique_ptr<FrameTask> Easing::Shake(TransformRef transform, Vector3 amount, float duration)
{
    return std::make_unique<ShakeTask>(std::move(transform), amount, duration);
}

std::unique_ptr<FrameTask> Easing::Shake(TransformRef transform, float amount, float duration)
{
    return Shake(std::move(transform), Vector3{amount, amount, amount}, duration);
}

std::unique_ptr<FrameTask> Easing::Wait(float duration) { return std::make_unique<WaitTask>(duration); }

std::unique_ptr<FrameTask> Easing::WaitUntil(Predicate predicate)
{
    return std::make_unique<WaitUntilTask>(std::move(predicate));
}

float Easing::Wave(float duration, float from, float to, float offsetPercent)
{
    double t = engine::Time::GetTime();
    double s = std::sin(2.0 * 3.14159265358979323846 * (t + duration * offsetPercent) / duration);
    return static_cast<float>(from + (to - from) / 2.0 + (to - from) / 2.0 * s);
}

Vector3 Easing::Wave(float duration, Vector3 from, Vector3 to, float offsetPercent)
{
    double t = engine::Time::GetTime();
    double s = std::sin(2.0 * 3.14159265358979323846 * (t + duration * offsetPercent) / duration);
    return Lerp(from, to, Clamp01(static_cast<float>(s * 0.5 + 0.5)));
}

Rotation Easing::Wave(float duration, Rotation from, Rotation to, float offsetPercent)
{
    double t = engine::Time::GetTime();
    double s = std::sin(2.0 * 3.14159265358979323846 * (t + duration * offsetPercent) / duration);
    return Rotation{AngleBlend(from.Degrees, to.Degrees, Clamp01(static_cast<float>(s * 0.5 + 0.5)))};
}

float Easing::Loop(float duration, float from, float to, float offsetPercent)
{
    double phase = (engine::Time::GetTime() + duration * offsetPercent) / duration;
    double k = phase - std::floor(phase);
    return static_cast<float>(from + (to - from) * k);
}

Vector3 Easing::Loop(float duration, Vector3 from, Vector3 to, float offsetPercent)
{
    return Lerp(from, to, Clamp01(Loop(duration, 0.f, 1.f, offsetPercent)));
}

Rotation Easing::Loop(float duration, Rotation from, Rotation to, float offsetPercent)
{
    return Rotation{AngleBlend(from.Degrees, to.Degrees, Clamp01(Loop(duration, 0.f, 1.f, offsetPercent)))};
}

}  // namespace CorvaneNet::Utils
