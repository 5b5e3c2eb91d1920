/*
 * Runs small timed interface effects on the engine's coroutines and simple operations on transform
 * trees. Text inputs share one running countdown, a wrapped task calls its action at the end, and
 * a bounce rescales its transform frame by frame. The tree operations do their work within the
 * call.
 */
#include "online/services/InterfaceUtilities.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WeakRef.h"
#include "engine/core/YieldInstruction.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"

namespace CorvaneNet::Utils {

void AutoRotate::FixedUpdate()
{
    engine::Transform* t = GetTransform();
    t->SetLocalRotation(t->GetLocalRotation() + Speed);
}

// An input during a countdown only replaces the text and refills the time: with 0.3 s, inputs at 0
// and 0.2 s raise one event at about 0.5 s, with the second text.
void DelayedInputFieldEvent::NewInput(const std::string& text)
{
    _message = text;
    _timeLeft = _timeOffset;
    if (!_coroutine) {
        engine::Coroutine c = StartCoroutine(Countdown());
        if (c.IsValid()) _coroutine = c;
    }
}

engine::Task DelayedInputFieldEvent::Countdown()
{
    while (_timeLeft > 0.f) {
        co_await engine::WaitForFrame{};
        _timeLeft -= engine::Time::GetDeltaTime();
    }
    // Cleared before the event, so that a handler that calls NewInput starts a new countdown.
    _coroutine.reset();
    _onValueChanged.Raise(_message);
}

void CoroutineHelp::Init(engine::Task task, std::function<void()> actionAfterCoroutine)
{
    _actionAfterCoroutine = std::move(actionAfterCoroutine);
    StartCoroutine(RunThenCall(std::move(task)));
}

engine::Task CoroutineHelp::RunThenCall(engine::Task task)
{
    co_await std::move(task);
    if (_actionAfterCoroutine) _actionAfterCoroutine();
}

namespace Extensions {

float PageExtension::DiagonalLengthInch(int widthPixels, int heightPixels, float dpi)
{
    // 1920 x 1080 at 96 gives about 22.9; a density of 0 is read as 150 and gives about 14.7.
    if (dpi > 1000.f || dpi < 25.f) dpi = 150.f;
    std::int32_t squares = widthPixels * widthPixels + heightPixels * heightPixels;
    return static_cast<float>(std::sqrt(static_cast<double>(squares)) / dpi);
}

void TransformExtension::RemoveAllChildren(engine::Transform* transform)
{
    // Collected first, so that the loop that destroys does not walk a child list that may be
    // changing.
    std::vector<engine::GameObject*> children;
    for (std::size_t i = 0; i < transform->GetChildCount(); ++i)
        children.push_back(transform->GetChild(i)->GetGameObject());
    for (engine::GameObject* child : children) engine::Object::Destroy(child);
    transform->DetachChildren();
}

void TransformExtension::Show(engine::Transform* transform, bool show)
{
    if (!transform) return;
    engine::GameObject* object = transform->GetGameObject();
    std::vector<engine::Graphic*> graphics;
    object->GetComponents(graphics);
    for (engine::Graphic* graphic : graphics) graphic->SetEnabled(show);
    if (auto* canvas = object->GetComponent<engine::Canvas>()) {
        canvas->SetEnabled(show);
        return;
    }
    for (std::size_t i = 0; i < transform->GetChildCount(); ++i) Show(transform->GetChild(i), show);
}

engine::Task TransformExtension::Bounce(engine::WeakRef<engine::Transform> transform, float bounceFactor,
                                        float duration, std::optional<engine::Vector3> idleScale)
{
    engine::Vector3 finalScale = idleScale.value_or(engine::Vector3::One());
    engine::Vector3 bounced = finalScale * bounceFactor;
    if (!transform) co_return;
    transform->SetLocalScale(bounced);
    float t = 0.f;
    do {
        // Held between 0 and 1: with idle 1 and factor 1.1, t = 0.15 gives k = 0.5 and a scale of
        // 1.05.
        float k = t * 3.3333333f;
        k = k < 0.f ? 0.f : (k > 1.f ? 1.f : k);
        // Tested again each frame, as the transform may be destroyed during a wait.
        if (transform) transform->SetLocalScale(bounced + (finalScale - bounced) * k);
        co_await engine::WaitForFrame{};
        t += engine::Time::GetDeltaTime();
    } while (t <= duration);
}

}  // namespace Extensions
}  // namespace CorvaneNet::Utils
