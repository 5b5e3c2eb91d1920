// Receives the animation events of its object for the framework: "Sound" and "Step" go to the handlers
// registered for those types, "Execute" runs the action asset in the event's object parameter.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Animator.h"
#include "foundation/Relay.h"
#include "foundation/ScriptableConfig.h"

namespace Orvo {

class AnimEventHandler;

// An action a designer puts into an animation event.
class AnimEvent : public ScriptableConfig {
public:
    virtual bool CanExecute(const AnimEventHandler& eventHandler) const;
    virtual void Execute(engine::GameObject& context, const engine::AnimationEvent& evt) = 0;
};

// A named bone of an animated object: found by name below the object.
class Bone : public ScriptableConfig {
public:
    explicit Bone(std::string boneName = {})
    {
        SetName(std::move(boneName));
        OnValidate();
    }
    const std::string& Name() const { return name(); }
    engine::Transform* GetTransform(engine::Transform& root) const;
};

// Places an instance of a template on a bone (or on the object itself).
class AnimEventInstancier : public AnimEvent {
public:
    std::shared_ptr<Bone> m_bone;
    engine::GameObject* m_prefab = nullptr;
    void Execute(engine::GameObject& context, const engine::AnimationEvent& evt) override;
};

class AnimEventHandler : public engine::MonoBehaviour, public engine::IAnimationEventReceiver {
public:
    static constexpr const char* SOUND_EVENT_TYPE = "Sound";
    static constexpr const char* FOOTSTEP_EVENT_TYPE = "Step";
    using Handler = Relays::Relay<engine::GameObject*, const engine::AnimationEvent&>::Listener;

    static void RegisterSoundHandler(const Handler& handler, bool isRegister)
    {
        Register(SOUND_EVENT_TYPE, handler, isRegister);
    }
    static void RegisterFootStepHandler(const Handler& handler, bool isRegister)
    {
        Register(FOOTSTEP_EVENT_TYPE, handler, isRegister);
    }

    void Sound(const engine::AnimationEvent& evt);
    void Step(const engine::AnimationEvent& evt);
    void Execute(const engine::AnimationEvent& evt);
    void OnAnimationEvent(const engine::AnimationEvent& evt) override;

    static std::string Describe(const engine::AnimationEvent& evt);

private:
    static void Register(const std::string& type, const Handler& handler, bool isRegister);
    void BuiltIn(const std::string& type, const engine::AnimationEvent& evt);
    static std::map<std::string, std::unique_ptr<Relays::Relay<engine::GameObject*, const engine::AnimationEvent&>>>&
    Types();
};

}  // namespace Orvo
