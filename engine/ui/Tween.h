// Tweens: values moved from where they are to a target over a duration, shaped by an easing curve, with
// delays, loops (restart, yoyo, incremental) and callbacks, on scaled or unscaled time; and sequences that
// place tweens, intervals and callbacks on one timeline. The manager advances them once per frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class Transform;
class RectTransform;
class CanvasGroup;
class Graphic;

enum class Ease {
    Linear = 0,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Count
};

// Progress of the curve at normalised time t in [0, 1]; 0 at 0 and 1 at 1 for every curve.
float EvaluateEase(Ease ease, float t);
const char* EaseName(Ease ease);

enum class LoopType { Restart = 0, Yoyo = 1, Incremental = 2 };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease)
    {
        m_Ease = ease;
        return *this;
    }
    Tween& SetDelay(float seconds)
    {
        m_Delay = seconds < 0.f ? 0.f : seconds;
        return *this;
    }
    // loops -1: forever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart)
    {
        m_Loops = loops == 0 ? 1 : loops;
        m_LoopType = type;
        return *this;
    }
    // Unscaled time ignores the time scale (menus that run while the game is paused).
    Tween& SetUpdate(bool unscaledTime)
    {
        m_Unscaled = unscaledTime;
        return *this;
    }
    Tween& SetAutoKill(bool autoKill)
    {
        m_AutoKill = autoKill;
        return *this;
    }
    Tween& SetId(std::string id)
    {
        m_Id = std::move(id);
        return *this;
    }
    Tween& OnStart(std::function<void()> f)
    {
        m_OnStart = std::move(f);
        return *this;
    }
    Tween& OnUpdate(std::function<void()> f)
    {
        m_OnUpdate = std::move(f);
        return *this;
    }
    Tween& OnStepComplete(std::function<void()> f)
    {
        m_OnStepComplete = std::move(f);
        return *this;
    }
    Tween& OnComplete(std::function<void()> f)
    {
        m_OnComplete = std::move(f);
        return *this;
    }
    Tween& OnKill(std::function<void()> f)
    {
        m_OnKill = std::move(f);
        return *this;
    }

    void Play() { m_Playing = true; }
    void Pause() { m_Playing = false; }
    // Stops the tween; with complete, jumps to its end first (running the completion callback).
    void Kill(bool complete = false);
    // Jumps to the end (of the last loop).
    void Complete();
    void Restart();
    // Moves to a time (seconds after the delay, loops included).
    void Goto(float position, bool andPlay = false);

    bool IsActive() const { return !m_Killed; }
    bool IsPlaying() const { return m_Playing && !m_Killed && !m_Complete; }
    bool IsComplete() const { return m_Complete; }
    const std::string& GetId() const { return m_Id; }
    Ease GetEase() const { return m_Ease; }
    float GetDelay() const { return m_Delay; }
    // One loop, or every loop (infinite: -1).
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const { return m_CompletedLoops; }
    // Delay plus every loop; a tween that loops forever counts one loop.
    float FullDuration() const;

    // Advances by one frame's time; called by the manager (or by the sequence that owns the tween).
    void Advance(float deltaTime);
    bool UsesUnscaledTime() const { return m_Unscaled; }
    bool IsInSequence() const { return m_InSequence; }

protected:
    Tween() = default;
    virtual float BaseDuration() const = 0;
    // Applies the state at a time within one loop; loopIndex counts completed loops.
    virtual void ApplyAt(float localTime, int loopIndex, bool firstStart) = 0;
    // Called once when the delay has passed for the first time.
    virtual void Startup() {}
    void SetElapsed(float elapsed);
    friend class Sequence;

    Ease m_Ease = Ease::OutQuad;
    float m_Delay = 0.f;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    bool m_Unscaled = false;
    bool m_AutoKill = true;
    bool m_Playing = true;
    bool m_Killed = false;
    bool m_Complete = false;
    bool m_Started = false;
    bool m_InSequence = false;
    float m_Elapsed = 0.f;  // delay included
    int m_CompletedLoops = 0;
    std::string m_Id;
    std::function<void()> m_OnStart, m_OnUpdate, m_OnStepComplete, m_OnComplete, m_OnKill;
};

// A tween of one value through a getter and a setter.
template <typename T>
class Tweener : public Tween {
public:
    Tweener(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
        : m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_End(end), m_Duration(duration)
    {}

    // Starts from this value (or the end value, when none is given) and tweens to where the target is.
    Tweener& From()
    {
        m_IsFrom = true;
        m_FromSet = false;
        return *this;
    }
    Tweener& From(T from)
    {
        m_IsFrom = true;
        m_FromSet = true;
        m_FromValue = from;
        return *this;
    }
    // The end value is an offset from the start.
    Tweener& SetRelative(bool relative = true)
    {
        m_Relative = relative;
        return *this;
    }
    T StartValue() const { return m_Start; }
    T EndValue() const { return m_End; }

protected:
    float BaseDuration() const override { return m_Duration; }
    void Startup() override
    {
        T current = m_Getter ? m_Getter() : T{};
        if (m_IsFrom) {
            T from = m_FromSet ? m_FromValue : (m_Relative ? current + m_End : m_End);
            m_Start = from;
            m_End = current;
        } else {
            m_Start = current;
            if (m_Relative) m_End = current + m_End;
        }
    }
    void ApplyAt(float localTime, int loopIndex, bool) override
    {
        float t = m_Duration > 0.f ? localTime / m_Duration : 1.f;
        float k = EvaluateEase(m_Ease, t);
        T change = m_End - m_Start;
        T base = m_Start;
        if (m_LoopType == LoopType::Incremental) base = base + change * static_cast<float>(loopIndex);
        if (m_Setter) m_Setter(base + change * k);
    }

private:
    std::function<T()> m_Getter;
    std::function<void(T)> m_Setter;
    T m_Start{};
    T m_End{};
    T m_FromValue{};
    float m_Duration;
    bool m_IsFrom = false, m_FromSet = false, m_Relative = false;
};

class Sequence : public Tween {
public:
    // Adds at the end of the timeline.
    Sequence& Append(std::shared_ptr<Tween> t);
    // Starts together with the last appended tween.
    Sequence& Join(std::shared_ptr<Tween> t);
    Sequence& Insert(float atPosition, std::shared_ptr<Tween> t);
    Sequence& Prepend(std::shared_ptr<Tween> t);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

    Sequence() { m_Ease = Ease::Linear; }

protected:
    float BaseDuration() const override { return m_Length; }
    void ApplyAt(float localTime, int loopIndex, bool firstStart) override;

private:
    struct Item {
        float start = 0.f;
        std::shared_ptr<Tween> tween;
        std::function<void()> callback;
    };
    void Adopt(const std::shared_ptr<Tween>& t);
    std::vector<Item> m_Items;
    float m_Length = 0.f;
    float m_LastAppendStart = 0.f;
    float m_LastTime = -1.f;
    int m_LastLoop = -1;
};

// Minimal gap used to queue a callback after everything before it in a sequence.
constexpr float MINIMUM_INTERVAL_TIME = 1e-7f;

class TweenManager {
public:
    // Creates a tween and starts it playing with the next Update.
    template <typename T>
    static Tweener<T>& To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
    {
        auto t = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
        Add(t);
        return *t;
    }
    static std::shared_ptr<Sequence> CreateSequence();
    static void Add(std::shared_ptr<Tween> tween);
    // Advances every playing tween (scaled or unscaled delta by its setting).
    static void Update(float deltaTime, float unscaledDeltaTime);
    // Kills tweens with the id; returns how many.
    static int Kill(const std::string& id, bool complete = false);
    static void KillAll(bool complete = false);
    static std::size_t ActiveCount();
    // The shared handle of a tween the manager runs (nullptr when it does not).
    static std::shared_ptr<Tween> Find(const Tween& tween);
};

// Shortcuts for the usual targets. A target that is destroyed stops being written.
namespace Tweens {
Tweener<float>& Float(float from, float to, float duration, std::function<void(float)> setter);
Tweener<Vector3>& Move(Transform* t, Vector3 to, float duration);
Tweener<Vector3>& Scale(Transform* t, Vector3 to, float duration);
Tweener<float>& Rotate(Transform* t, float degrees, float duration);
Tweener<Vector2>& AnchorPos(RectTransform* t, Vector2 to, float duration);
Tweener<Vector2>& SizeDelta(RectTransform* t, Vector2 to, float duration);
Tweener<float>& Fade(CanvasGroup* g, float to, float duration);
Tweener<float>& Fade(Graphic* g, float to, float duration);
Tweener<Color>& ColorTo(Graphic* g, Color to, float duration);
}  // namespace Tweens

// Colours and vectors as tweenable values.
inline Color operator+(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color operator-(const Color& a, const Color& b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color operator*(const Color& a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

class TweenSettingsExtensions {
public:
    // Appends an interval of MINIMUM_INTERVAL_TIME, then the callback.
    static Sequence& AppendQueuedCallback(Sequence& sequence, std::function<void()> callback)
    {
        sequence.AppendInterval(MINIMUM_INTERVAL_TIME);
        return sequence.AppendCallback(std::move(callback));
    }
};

}  // namespace engine
