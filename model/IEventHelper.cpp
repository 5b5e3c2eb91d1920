/*
 * Walks trees of action events by mutual recursion: the single-event overload calls the action on
 * the event, then hands its two child lists to the list overload, which calls back for each
 * element. The walk runs on the call stack, so its depth follows the nesting of the events.
 */
#include "model/IEventHelper.h"

namespace IEventHelper {

void ForEachGameActionEventRecursive(const GameActionEvent& event,
                                     const std::function<void(const GameActionEvent&)>& action)
{
    action(event);
    if (event.SubActionEvents) {
        ForEachGameActionEventRecursive(*event.SubActionEvents, action);
    }
    if (event.PassiveEffectsTriggered) {
        ForEachGameActionEventRecursive(*event.PassiveEffectsTriggered, action);
    }
}

void ForEachGameActionEventRecursive(const std::vector<GameActionEventPtr>& events,
                                     const std::function<void(const GameActionEvent&)>& action)
{
    for (const auto& event : events) {
        if (event) {
            ForEachGameActionEventRecursive(*event, action);
        }
    }
}

void ForEachGameActionEventRecursive(const std::vector<std::shared_ptr<IEvent>>& events,
                                     const std::function<void(const GameActionEvent&)>& action)
{
    for (const auto& event : events) {
        // The cast gives null both for an empty pointer and for another event type, so one test
        // covers both cases.
        const auto* gameAction = dynamic_cast<const GameActionEvent*>(event.get());
        if (gameAction == nullptr) {
            return;
        }
        ForEachGameActionEventRecursive(*gameAction, action);
    }
}

}  // namespace IEventHelper
