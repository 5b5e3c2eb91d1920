// Small components whose public operations the interface's assets bind to buttons and animation events.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Fires a named trigger on an animator, then tells OnSkip.
class AnimationTrigger : public MonoBehaviour {
public:
    Animator* targetAnimator = nullptr;
    std::string triggerName;
    bool disallowOnFirstGameLaunch = false;
    Event<> OnSkip;

    void TriggerAnimation();
    bool Deserialize(const nlohmann::json& fields) override;
};

// Receiver of animation events that need no handling.
class FeedbackEvent : public MonoBehaviour {
public:
    void FeedbackAnimComplete() {}
    void FeedbackAnimTrigger() {}
};

// Invokes its trigger at start when whether the game is reloading matches m_ActivateWhenReloading.
class EventOnReloading : public MonoBehaviour {
public:
    bool m_ActivateWhenReloading = true;
    Event<> m_Trigger;

    // Whether the running game replays its event log at load; false when no game runs.
    static inline std::function<bool()> IsReloadingGameProvider;

    bool Deserialize(const nlohmann::json& fields) override;

protected:
    void Start() override;
};

class InactiveSelf : public MonoBehaviour {
public:
    void SetInactive(bool aValue) { GetGameObject()->SetActive(!aValue); }
};

class ButtonClicker : public MonoBehaviour {
public:
    // Runs the button's click listeners when its object is active and it is interactable.
    void ClickButton(Button* button);
};

class ChangeButtonOnClick : public MonoBehaviour {
public:
    std::shared_ptr<Event<>> m_OnClick = std::make_shared<Event<>>();
    Button* m_Button = nullptr;

    // The button takes this component's click event object itself.
    void ApplyChange();
};

class ChangeImageColor : public MonoBehaviour {
public:
    Color m_Color = Color::White();
    Image* m_UIImage = nullptr;

    void ApplyChange();
    bool Deserialize(const nlohmann::json& fields) override;
};

// Only parts of the image at least this opaque receive pointer hits.
class RaycastImageAlphaThreshold : public MonoBehaviour {
public:
    float AlphaMaskThreshold = 0.f;

    bool Deserialize(const nlohmann::json& fields) override;

protected:
    void Start() override;

private:
    Image* _image = nullptr;
};

}  // namespace engine
