/*
 * Routes animation events to game code in two ways. OnAnimationEvent picks a method by function
 * name: Sound and Step go through BuiltIn to the listeners registered for their type, while
 * Execute runs the AnimEvent asset carried by the event itself. The listener table is static, so
 * it is shared by all handlers, and listeners tell the sources apart by the game object passed to
 * them.
 */
#include "app/AnimEventHandler.h"

#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/ResourceManager.h"
#include "foundation/TransformExtensions.h"

namespace Orvo {

bool AnimEvent::CanExecute(const AnimEventHandler& eventHandler) const { return eventHandler.GetEnabled(); }

engine::Transform* Bone::GetTransform(engine::Transform& root) const
{
    return TransformExtensions::FindInHierarchy(root, name());
}

void AnimEventInstancier::Execute(engine::GameObject& context, const engine::AnimationEvent&)
{
    if (!m_prefab) {
        Log::Warning(Format("{0}: no prefab set", name()), LogTags::Animation);
        return;
    }
    // Without a bone the instance is parented to the context's own transform.
    engine::Transform* target = m_bone ? m_bone->GetTransform(*context.GetTransform()) : context.GetTransform();
    if (!target) {
        Log::Warning(Format("{0}: bone '{1}' not found", name(), m_bone->Name()), LogTags::Animation, &context);
        return;
    }
    if (ResourceManager* resources = ResourceManager::Instance())
        resources->AcquireInstance(m_prefab, target, true, true);
    else engine::Instantiate(*m_prefab, target)->SetActive(true);
}

// A function-local static is built on first use, so registration also works during the static
// initialisation of other files.
std::map<std::string, std::unique_ptr<Relays::Relay<engine::GameObject*, const engine::AnimationEvent&>>>&
AnimEventHandler::Types()
{
    static std::map<std::string, std::unique_ptr<Relays::Relay<engine::GameObject*, const engine::AnimationEvent&>>>
        types;
    return types;
}

void AnimEventHandler::Register(const std::string& type, const Handler& handler, bool isRegister)
{
    auto& types = Types();
    auto it = types.find(type);
    if (it == types.end()) {
        // Removing a listener from an unknown type is a no-op and leaves no empty entry behind.
        if (!isRegister) return;
        it = types
                 .emplace(type,
                          std::make_unique<Relays::Relay<engine::GameObject*, const engine::AnimationEvent&>>(1, 0))
                 .first;
    }
    it->second->RegisterListener(handler, isRegister, false);
}

std::string AnimEventHandler::Describe(const engine::AnimationEvent& evt)
{
    const std::string param =
        evt.objectReferenceParameter ? evt.objectReferenceParameter->GetName() : std::string("null");
    return Format("param({0}), anim({1}), time({2})", param, evt.clipName, evt.time);
}

void AnimEventHandler::BuiltIn(const std::string& type, const engine::AnimationEvent& evt)
{
    const std::string& name = GetGameObject()->GetName();
    Log::Info(Format("AnimEvent({0}): {1}", name, Describe(evt)), LogTags::AnimEvent);
    auto it = Types().find(type);
    // Register never erases an entry, so a type whose listeners have all been removed still
    // dispatches, to nobody, and the warning below is not logged.
    if (it != Types().end()) {
        it->second->Dispatch(GetGameObject(), evt);
        return;
    }
    Log::Warning(Format("No registered handler {2}, AnimEvent({0}): {1}", name, Describe(evt),
                        name + " (Orvo.AnimEventHandler)"),
                 LogTags::Animation);
}

void AnimEventHandler::Sound(const engine::AnimationEvent& evt)
{
    if (GetEnabled()) BuiltIn(SOUND_EVENT_TYPE, evt);
}

void AnimEventHandler::Step(const engine::AnimationEvent& evt)
{
    if (GetEnabled()) BuiltIn(FOOTSTEP_EVENT_TYPE, evt);
}

void AnimEventHandler::Execute(const engine::AnimationEvent& evt)
{
    // The cast gives null both for a missing parameter and for an object of another class; either
    // way the event is dropped without a log line. The enabled check sits in CanExecute, unlike in
    // Sound and Step.
    auto* action = dynamic_cast<AnimEvent*>(evt.objectReferenceParameter.get());
    if (!action || !action->CanExecute(*this)) return;
    Log::Info(Format("AnimEvent({0}): {1}", GetGameObject()->GetName(), Describe(evt)), LogTags::AnimEvent);
    action->Execute(*GetGameObject(), evt);
}

// Names are matched exactly, and an event with another function name is ignored silently.
void AnimEventHandler::OnAnimationEvent(const engine::AnimationEvent& evt)
{
    if (evt.functionName == "Sound") Sound(evt);
    else if (evt.functionName == "Step") Step(evt);
    else if (evt.functionName == "Execute") Execute(evt);
}

}  // namespace Orvo
