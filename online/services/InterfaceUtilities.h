// Small interface pieces of the online layer: a spinner rotator, a debounced input event, a runner that calls back
// after a task, the screen diagonal, and transform operations (remove all children, show, bounce).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"

namespace CorvaneNet::Utils {

// Rotates its transform by Speed degrees about its own z axis at each fixed step.
class AutoRotate : public engine::MonoBehaviour {
public:
    float Speed = 1.f;

protected:
    void FixedUpdate() override;
};

// Raises the event once, with the latest text, _timeOffset seconds after the inputs stop.
class DelayedInputFieldEvent : public engine::MonoBehaviour {
public:
    float _timeOffset = 0.3f;
    engine::Event<const std::string&> _onValueChanged;
    void NewInput(const std::string& text);

private:
    engine::Task Countdown();
    std::optional<engine::Coroutine> _coroutine;
    float _timeLeft = 0.f;
    std::string _message;
};

// Runs a task on this component to its end, then the action.
class CoroutineHelp : public engine::MonoBehaviour {
public:
    void Init(engine::Task task, std::function<void()> actionAfterCoroutine);

private:
    engine::Task RunThenCall(engine::Task task);
    std::function<void()> _actionAfterCoroutine;
};

namespace Extensions {

struct PageExtension {
    // sqrt(width^2 + height^2) / dpi, a density above 1000 or below 25 read as 150.
    static float DiagonalLengthInch(int widthPixels, int heightPixels, float dpi);
};

struct TransformExtension {
    // Destroys every child's object and detaches them all at once.
    static void RemoveAllChildren(engine::Transform* transform);
    // Hides or shows the subtree: drawn graphics are switched off or on; a canvas is switched and its children
    // are left as they are; any other object passes the flag on to its children.
    static void Show(engine::Transform* transform, bool show);
    // Scale jumps to idle * bounceFactor and shrinks back over 0.3 s; the task runs for duration seconds.
    static engine::Task Bounce(engine::WeakRef<engine::Transform> transform, float bounceFactor = 1.1f,
                               float duration = 0.3f, std::optional<engine::Vector3> idleScale = std::nullopt);
};

}  // namespace Extensions
}  // namespace CorvaneNet::Utils
