// Depth-first walks over trees of action events.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "model/GameActionEvent.h"

namespace IEventHelper {

// The event, then its sub-actions, then its triggered effects, each depth first in list order.
void ForEachGameActionEventRecursive(const GameActionEvent& event,
                                     const std::function<void(const GameActionEvent&)>& action);
// Every element in order, null elements skipped.
void ForEachGameActionEventRecursive(const std::vector<GameActionEventPtr>& events,
                                     const std::function<void(const GameActionEvent&)>& action);
// The walk over the outer list ends at its first element that is null or not an action event.
void ForEachGameActionEventRecursive(const std::vector<std::shared_ptr<IEvent>>& events,
                                     const std::function<void(const GameActionEvent&)>& action);

}  // namespace IEventHelper
