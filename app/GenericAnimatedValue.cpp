/*
 * Keeps the messages of the animated value template out of the header, so every instantiation
 * shares them.
 */
#include "app/GenericAnimatedValue.h"

namespace Orvo::detail {

namespace {
std::string NameOf(const engine::Object* context)
{
    // The cast gives null for a null context or an object that isn't a component, and both end as
    // "(none)".
    const auto* component = dynamic_cast<const engine::Component*>(context);
    const engine::GameObject* object = component ? component->GetGameObject() : nullptr;
    return object ? object->GetName() : std::string("(none)");
}
}  // namespace

void LogAnimatedValueDisabled(const engine::Object* context)
{
    Log::Warning("Object is disabled, can't start animation on disabled object.", LogTags::UI, context);
}

void LogAnimatedValueNoAnimator(const engine::Object* context)
{
    // The caller writes the new value straight after this, so the view still updates.
    Log::Error("There is no animator referenced in " + NameOf(context) + "'s GenericAnimatedValue", LogTags::UI,
               context);
}

void LogAnimatedValueNoTimeManager(const engine::Object* context)
{
    // The animation itself still runs; only the time-out is missing.
    Log::Error("No TimeManager instance, GenericAnimatedValue won't be able to check for a timeout.", LogTags::UI,
               context);
}

void LogAnimatedValueTimeout(const engine::Object* context)
{
    Log::Error("Timeout reached on " + NameOf(context) +
                   "'s GenericAnimatedValue. Animator should have a event linked to OnAnimFinished.",
               context);
}

}  // namespace Orvo::detail
