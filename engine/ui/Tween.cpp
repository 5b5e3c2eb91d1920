/*
 * Shapes progress with easing curves, turns elapsed seconds into a loop and a position within it,
 * and steps the running tweens once per frame. New tweens wait in a pending list;
 * TweenManager::Update moves them to the active list, and Advance feeds the frame's time to
 * SetElapsed, which writes the value through ApplyAt and then runs callbacks. A Sequence takes its
 * children out of both lists and drives them through SetElapsed from its own timeline. Start
 * values are read when the delay has passed, not when the tween is created.
 */
#include "engine/ui/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas of the same steepness, each shifted to its own low point, with floors 0, 0.75,
// 0.9375 and 0.984375. They meet at 1: at t = 2/2.75 the second piece gives 7.5625 × (0.5/2.75)² +
// 0.75 = 0.25 + 0.75.
float BounceOut(float t)
{
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The tweens Update steps. A function-local static is built on first use, so tweens may be created
// during static initialisation elsewhere.
std::vector<std::shared_ptr<Tween>>& Active()
{
    static std::vector<std::shared_ptr<Tween>> a;
    return a;
}
// Tweens added since the last Update; they get their first step in the next one, even when a
// callback creates them in the middle of a frame.
std::vector<std::shared_ptr<Tween>>& Pending()
{
    static std::vector<std::shared_ptr<Tween>> p;
    return p;
}

}  // namespace

float EvaluateEase(Ease e, float t)
{
    // Input outside 0..1 is clamped, but results may leave that range: OutBack at 0.5 gives 1 -
    // 0.338 + 0.425 = 1.088. Setters driven by Back or Elastic curves must accept such overshoot.
    t = std::clamp(t, 0.f, 1.f);
    // c3 = c1 + 1 makes the Back curves land exactly: InBack at 1 is c3 - c1 = 1. c2 is the larger
    // overshoot used when the curve is split into two halves.
    constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1.f;
    constexpr float c4 = 2.f * kPi / 3.f, c5 = 2.f * kPi / 4.5f;
    switch (e) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.f - std::cos(t * kPi / 2.f);
    case Ease::OutSine: return std::sin(t * kPi / 2.f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.f) / 2.f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.f - (1.f - t) * (1.f - t);
    // The InOut curves run the In shape at double speed and half height up to 0.5, then its mirror
    // image. Here 0.25 gives 0.125 and 0.75 gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - std::pow(-2.f * t + 2.f, 2.f) / 2.f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.f - std::pow(1.f - t, 3.f);
    case Ease::InOutCubic: return t < 0.5f ? 4.f * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 3.f) / 2.f;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1.f - std::pow(1.f - t, 4.f);
    case Ease::InOutQuart: return t < 0.5f ? 8.f * t * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 4.f) / 2.f;
    case Ease::InQuint: return t * t * t * t * t;
    case Ease::OutQuint: return 1.f - std::pow(1.f - t, 5.f);
    case Ease::InOutQuint: return t < 0.5f ? 16.f * t * t * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 5.f) / 2.f;
    // The power never reaches zero (2^-10 at t = 0), so the end is returned exactly; the other
    // Expo and Elastic curves guard their ends for the same reason.
    case Ease::InExpo: return t <= 0.f ? 0.f : std::pow(2.f, 10.f * t - 10.f);
    case Ease::OutExpo: return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
    case Ease::InOutExpo:
        if (t <= 0.f || t >= 1.f) return t;
        return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
    case Ease::InCirc: return 1.f - std::sqrt(1.f - t * t);
    case Ease::OutCirc: return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                        : (std::sqrt(1.f - std::pow(-2.f * t + 2.f, 2.f)) + 1.f) / 2.f;
    case Ease::InBack: return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: return 1.f + c3 * std::pow(t - 1.f, 3.f) + c1 * std::pow(t - 1.f, 2.f);
    case Ease::InOutBack:
        return t < 0.5f ? (std::pow(2.f * t, 2.f) * ((c2 + 1.f) * 2.f * t - c2)) / 2.f
                        : (std::pow(2.f * t - 2.f, 2.f) * ((c2 + 1.f) * (t * 2.f - 2.f) + c2) + 2.f) / 2.f;
    case Ease::InElastic:
        if (t <= 0.f || t >= 1.f) return t;
        return -std::pow(2.f, 10.f * t - 10.f) * std::sin((t * 10.f - 10.75f) * c4);
    case Ease::OutElastic:
        if (t <= 0.f || t >= 1.f) return t;
        return std::pow(2.f, -10.f * t) * std::sin((t * 10.f - 0.75f) * c4) + 1.f;
    case Ease::InOutElastic:
        if (t <= 0.f || t >= 1.f) return t;
        return t < 0.5f ? -(std::pow(2.f, 20.f * t - 10.f) * std::sin((20.f * t - 11.125f) * c5)) / 2.f
                        : (std::pow(2.f, -20.f * t + 10.f) * std::sin((20.f * t - 11.125f) * c5)) / 2.f + 1.f;
    // The In bounce is the Out bounce with time and value both reversed, so one set of pieces
    // serves all three bounce curves.
    case Ease::InBounce: return 1.f - BounceOut(1.f - t);
    case Ease::OutBounce: return BounceOut(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.f - BounceOut(1.f - 2.f * t)) / 2.f : (1.f + BounceOut(2.f * t - 1.f)) / 2.f;
    case Ease::Count: break;
    }
    return t;
}

// The table is indexed by the enum's value, so its order must follow Ease entry for entry; Count
// and values outside the range give "?".
const char* EaseName(Ease e)
{
    static const char* names[] = {
        "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",  "InCubic",
        "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",
        "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",     "OutBack",
        "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce"};
    int i = static_cast<int>(e);
    return i >= 0 && i < static_cast<int>(Ease::Count) ? names[i] : "?";
}

// ---- Tween

float Tween::Duration(bool includeLoops) const
{
    if (!includeLoops) return BaseDuration();
    if (m_Loops < 0) return -1.f;
    return BaseDuration() * m_Loops;
}

// The time a sequence reserves for this tween. Delay 0.5 with three loops of 2 s gives 6.5.
float Tween::FullDuration() const { return m_Delay + BaseDuration() * (m_Loops < 0 ? 1 : m_Loops); }

// Sets the tween to an absolute time, delay included. It ignores the playing flag, so Complete,
// Goto and an owning sequence can move a paused tween too.
void Tween::SetElapsed(float elapsed)
{
    if (m_Killed) return;
    m_Elapsed = std::max(0.f, elapsed);
    // During the delay nothing is written and no callback runs.
    if (m_Elapsed < m_Delay && !(m_Delay == 0.f)) return;
    bool firstStart = false;
    if (!m_Started) {
        m_Started = true;
        firstStart = true;
        // Startup reads the start value before OnStart runs, so what OnStart changes on the target
        // does not alter the captured start.
        Startup();
        if (m_OnStart) m_OnStart();
    }
    float t = m_Elapsed - m_Delay;
    float cycle = BaseDuration();
    int loopIndex = 0;
    float local = 0.f;
    bool done = false;
    // A zero-length cycle cannot be divided by: a finite tween finishes at once on its last loop,
    // while an endless one stays on loop 0 and never completes.
    if (cycle <= 0.f) {
        local = 0.f;
        loopIndex = m_Loops < 0 ? 0 : m_Loops - 1;
        done = m_Loops >= 0;
    } else {
        // With a 2 s cycle and three loops, t = 2.5 gives loop 1 at 0.5 s. At t = 6, floor gives
        // 3, which is past the last loop, so it is held at loop 2 with the full 2 s.
        int completed = static_cast<int>(std::floor(t / cycle));
        if (m_Loops >= 0 && completed >= m_Loops) {
            loopIndex = m_Loops - 1;
            local = cycle;
            done = true;
        } else {
            loopIndex = completed;
            local = t - completed * cycle;
        }
    }
    // Odd loops of a yoyo run in reverse: 0.5 s into loop 1 of a 2 s cycle is applied as 1.5 s. A
    // yoyo with an even number of loops therefore ends at its start value.
    bool backwards = m_LoopType == LoopType::Yoyo && (loopIndex % 2 == 1);
    float applied = backwards ? cycle - local : local;
    // A step that crosses loop ends reports each completed loop.
    int newlyCompleted = done ? (m_Loops - m_CompletedLoops) : (loopIndex - m_CompletedLoops);
    // The value is written before any callback, so callbacks see the target in its new state. The
    // order after that is update, step completions, completion.
    ApplyAt(applied, loopIndex, firstStart);
    if (m_OnUpdate) m_OnUpdate();
    // After a move backwards the count is negative: no step is reported and the total stays as it
    // was.
    for (int i = 0; i < newlyCompleted; ++i)
        if (m_OnStepComplete) m_OnStepComplete();
    m_CompletedLoops += std::max(0, newlyCompleted);
    // The flag is set before the callback, so completion is reported once, and a Restart made
    // inside the callback is not undone afterwards.
    if (done && !m_Complete) {
        m_Complete = true;
        if (m_OnComplete) m_OnComplete();
    }
}

void Tween::Advance(float dt)
{
    if (!IsPlaying()) return;
    SetElapsed(m_Elapsed + dt);
}

void Tween::Kill(bool complete)
{
    if (m_Killed) return;
    // Completion has to come before the killed flag, since SetElapsed does nothing on a killed
    // tween.
    if (complete) Complete();
    m_Killed = true;
    if (m_OnKill) m_OnKill();
}

void Tween::Complete()
{
    // An endless tween has no end to jump to and is left where it is.
    if (m_Killed || m_Loops < 0) return;
    SetElapsed(FullDuration());
}

// The started flag is kept, so a tween that has begun reuses its captured start and does not run
// OnStart again. With a delay, the target keeps its present value until the delay has passed anew.
void Tween::Restart()
{
    m_Complete = false;
    m_CompletedLoops = 0;
    m_Playing = true;
    SetElapsed(0.f);
}

void Tween::Goto(float position, bool andPlay)
{
    if (position < FullDuration() - m_Delay) m_Complete = false;
    if (position < 0.f) position = 0.f;
    // Lowers the loop count when moving back, so those loops are reported again when replayed.
    // With a 2 s cycle and three loops completed, going to 2.5 leaves one.
    m_CompletedLoops =
        std::min(m_CompletedLoops, BaseDuration() > 0.f ? static_cast<int>(position / BaseDuration()) : 0);
    SetElapsed(position + m_Delay);
    // Set last, so andPlay overrides a Play or Pause made by callbacks during the jump.
    m_Playing = andPlay;
}

// ---- Sequence

void Sequence::Adopt(const std::shared_ptr<Tween>& t)
{
    t->m_InSequence = true;
    t->m_Playing = true;
    auto& a = Active();
    std::erase(a, t);
    std::erase(Pending(), t);
}

// The child's length is read now, so its delay and loops must be set before it is added. After a 1
// s tween and a 0.5 s interval, a 2 s tween starts at 1.5 and the length becomes 3.5; a Join then
// also starts at 1.5.
Sequence& Sequence::Append(std::shared_ptr<Tween> t)
{
    if (!t) return *this;
    Adopt(t);
    m_LastAppendStart = m_Length;
    m_Items.push_back({m_Length, t, {}});
    m_Length += t->FullDuration();
    return *this;
}

Sequence& Sequence::Join(std::shared_ptr<Tween> t)
{
    if (!t) return *this;
    Adopt(t);
    m_Items.push_back({m_LastAppendStart, t, {}});
    m_Length = std::max(m_Length, m_LastAppendStart + t->FullDuration());
    return *this;
}

// Leaves the last append position alone, so a later Join still pairs with the last appended tween.
Sequence& Sequence::Insert(float at, std::shared_ptr<Tween> t)
{
    if (!t) return *this;
    Adopt(t);
    at = std::max(0.f, at);
    m_Items.push_back({at, t, {}});
    m_Length = std::max(m_Length, at + t->FullDuration());
    return *this;
}

Sequence& Sequence::Prepend(std::shared_ptr<Tween> t)
{
    if (!t) return *this;
    Adopt(t);
    float d = t->FullDuration();
    for (Item& i : m_Items) i.start += d;
    m_Items.insert(m_Items.begin(), Item{0.f, t, {}});
    m_Length += d;
    // The join position moves with the items, or a later Join would start too early by the
    // prepended length.
    m_LastAppendStart += d;
    return *this;
}

Sequence& Sequence::AppendInterval(float s)
{
    m_Length += std::max(0.f, s);
    return *this;
}

Sequence& Sequence::PrependInterval(float s)
{
    s = std::max(0.f, s);
    for (Item& i : m_Items) i.start += s;
    m_Length += s;
    m_LastAppendStart += s;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> cb)
{
    m_Items.push_back({m_Length, nullptr, std::move(cb)});
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> cb)
{
    m_Items.push_back({std::max(0.f, at), nullptr, std::move(cb)});
    m_Length = std::max(m_Length, at);
    return *this;
}

void Sequence::ApplyAt(float localTime, int loopIndex, bool firstStart)
{
    // The sequence's ease bends the time of the whole timeline, on top of the ease of each child.
    float t = m_Length > 0.f ? EvaluateEase(m_Ease, localTime / m_Length) * m_Length : localTime;
    if (loopIndex != m_LastLoop) {
        // A new loop starts from the beginning of the timeline.
        if (m_LastLoop >= 0 && m_LoopType != LoopType::Yoyo) {
            // Clearing the children's completion lets their callbacks fire again in the new loop.
            // A yoyo skips this because its time turns round instead of jumping back to the start.
            for (Item& i : m_Items)
                if (i.tween && !i.tween->m_Killed) {
                    i.tween->m_Complete = false;
                    i.tween->m_CompletedLoops = 0;
                }
            m_LastTime = -1.f;
        }
        m_LastLoop = loopIndex;
    }
    // A previous time below zero lets callbacks placed at 0 fire on the first step.
    if (firstStart) m_LastTime = -1.f;
    float prev = m_LastTime;
    for (Item& i : m_Items) {
        if (i.callback) {
            // The interval is open at the previous time and closed at the new one, so a callback
            // at 1.0 fires on the step 0.9 to 1.0 and not again on 1.0 to 1.1.
            bool crossed = (prev < i.start && i.start <= t) || (i.start == 0.f && prev < 0.f && t >= 0.f);
            if (t < prev) crossed = (t <= i.start && i.start < prev);  // played backwards (yoyo)
            if (crossed) i.callback();
            continue;
        }
        Tween& tw = *i.tween;
        if (tw.m_Killed) continue;
        float rel = t - i.start;
        // A child not yet reached is left unstarted, so it reads its start value after earlier
        // children have moved the target. One already started is clamped to 0 instead, which
        // returns it to its start when time runs backwards.
        if (rel < 0.f && !tw.m_Started) continue;
        tw.SetElapsed(std::clamp(rel, 0.f, tw.FullDuration()));
    }
    m_LastTime = t;
}

// ---- Manager

std::shared_ptr<Sequence> TweenManager::CreateSequence()
{
    auto s = std::make_shared<Sequence>();
    Add(s);
    return s;
}

void TweenManager::Add(std::shared_ptr<Tween> tween)
{
    if (tween) Pending().push_back(std::move(tween));
}

void TweenManager::Update(float dt, float udt)
{
    auto& active = Active();
    for (auto& p : Pending())
        if (!p->IsInSequence()) active.push_back(p);
    Pending().clear();
    // Callbacks may kill, adopt or clear tweens during the loop. The copy keeps the iteration
    // valid and each tween alive through its own step; the check below skips those killed or
    // adopted meanwhile.
    auto snapshot = active;
    for (auto& t : snapshot) {
        if (!t->IsActive() || t->IsInSequence()) continue;
        // What a step writes is seen where it lands, as any other write: a placement or a text through its setter,
        // a graphic's fields in its summary, a group's alpha in the frame's compare. A step that moves only a
        // graphic's colour draws that graphic anew instead of the whole frame.
        t->Advance(t->UsesUnscaledTime() ? udt : dt);
    }
    // Paused tweens stay. One restarted from its own completion callback is no longer complete
    // here, so it stays as well.
    std::erase_if(
        active, [](const std::shared_ptr<Tween>& t) { return !t->IsActive() || t->IsInSequence() || t->IsComplete(); });
}

// Children of a sequence are in neither list and are not matched. Killed tweens remain listed
// until the next Update, and the active check keeps them from being counted again.
int TweenManager::Kill(const std::string& id, bool complete)
{
    int n = 0;
    for (auto* list : {&Active(), &Pending()})
        for (auto& t : *list)
            if (t->IsActive() && t->GetId() == id) {
                t->Kill(complete);
                ++n;
            }
    return n;
}

void TweenManager::KillAll(bool complete)
{
    // Works on copies because kill and completion callbacks may change the lists.
    auto a = Active();
    auto p = Pending();
    for (auto& t : a) t->Kill(complete);
    for (auto& t : p) t->Kill(complete);
    Active().clear();
    Pending().clear();
}

// Paused tweens count; a sequence counts as one, whatever it contains.
std::size_t TweenManager::ActiveCount()
{
    std::size_t n = 0;
    for (auto& t : Active()) n += t->IsActive() ? 1 : 0;
    for (auto& t : Pending()) n += t->IsActive() && !t->IsInSequence() ? 1 : 0;
    return n;
}

// Compares addresses, turning the reference returned by To into the shared handle that Append and
// Join take.
std::shared_ptr<Tween> TweenManager::Find(const Tween& tween)
{
    for (auto* list : {&Active(), &Pending()})
        for (auto& t : *list)
            if (t.get() == &tween) return t;
    return nullptr;
}

// ---- Shortcuts

namespace Tweens {

template <typename O>
static bool Live(const WeakRef<O>& w)
{
    return w.Get() != nullptr;
}

// The getter returns the fixed start, so no target object is read; the setter alone receives the
// values.
Tweener<float>& Float(float from, float to, float duration, std::function<void(float)> setter)
{
    auto& t = TweenManager::To<float>([from] { return from; }, std::move(setter), to, duration);
    return t;
}
Tweener<Vector3>& Move(Transform* target, Vector3 to, float duration)
{
    // Both lambdas hold a weak reference, so the tween does not keep its target alive. Once the
    // target is gone the tween still runs to its end and fires its callbacks, with the writes
    // skipped; the other shortcuts work alike.
    WeakRef<Transform> w(target);
    return TweenManager::To<Vector3>([w] { return Live(w) ? w->GetLocalPosition() : Vector3{}; },
                                     [w](Vector3 v) {
                                         if (Live(w)) w->SetLocalPosition(v);
                                     },
                                     to, duration);
}
Tweener<Vector3>& Scale(Transform* target, Vector3 to, float duration)
{
    WeakRef<Transform> w(target);
    return TweenManager::To<Vector3>([w] { return Live(w) ? w->GetLocalScale() : Vector3::One(); },
                                     [w](Vector3 v) {
                                         if (Live(w)) w->SetLocalScale(v);
                                     },
                                     to, duration);
}
// Plain interpolation of the number, with no shortest way round: a start of 350 and a target of 10
// turn back through 340 degrees.
Tweener<float>& Rotate(Transform* target, float degrees, float duration)
{
    WeakRef<Transform> w(target);
    return TweenManager::To<float>([w] { return Live(w) ? w->GetLocalRotation() : 0.f; },
                                   [w](float v) {
                                       if (Live(w)) w->SetLocalRotation(v);
                                   },
                                   degrees, duration);
}
Tweener<Vector2>& AnchorPos(RectTransform* target, Vector2 to, float duration)
{
    WeakRef<RectTransform> w(target);
    return TweenManager::To<Vector2>([w] { return Live(w) ? w->GetAnchoredPosition() : Vector2{}; },
                                     [w](Vector2 v) {
                                         if (Live(w)) w->SetAnchoredPosition(v);
                                     },
                                     to, duration);
}
Tweener<Vector2>& SizeDelta(RectTransform* target, Vector2 to, float duration)
{
    WeakRef<RectTransform> w(target);
    return TweenManager::To<Vector2>([w] { return Live(w) ? w->GetSizeDelta() : Vector2{}; },
                                     [w](Vector2 v) {
                                         if (Live(w)) w->SetSizeDelta(v);
                                     },
                                     to, duration);
}
Tweener<float>& Fade(CanvasGroup* g, float to, float duration)
{
    WeakRef<CanvasGroup> w(g);
    return TweenManager::To<float>([w] { return Live(w) ? w->alpha : 0.f; },
                                   [w](float v) {
                                       if (Live(w)) w->alpha = v;
                                   },
                                   to, duration);
}
// Writes alpha alone, so the colour channels may be changed by others meanwhile. ColorTo writes
// alpha too, so running both on one graphic makes them overwrite each other's alpha.
Tweener<float>& Fade(Graphic* g, float to, float duration)
{
    WeakRef<Graphic> w(g);
    return TweenManager::To<float>([w] { return Live(w) ? w->color.a : 0.f; },
                                   [w](float v) {
                                       if (Live(w)) w->color.a = v;
                                   },
                                   to, duration);
}
Tweener<Color>& ColorTo(Graphic* g, Color to, float duration)
{
    WeakRef<Graphic> w(g);
    return TweenManager::To<Color>([w] { return Live(w) ? w->color : Color{}; },
                                   [w](Color v) {
                                       if (Live(w)) w->color = v;
                                   },
                                   to, duration);
}

}  // namespace Tweens

}  // namespace engine
