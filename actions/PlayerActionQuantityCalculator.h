// Amounts that depend on the game: the whole multiplier of a resource change.
#pragma once

#include "model/MultiplierParameter.h"

class IActionContext;

namespace PlayerActionQuantityCalculator {
// The multiplier the parameter gives the acting player; card id 0 when no card carries the rule.
int GetMultiplier(const MultiplierParameter& parameter, int playerId, IActionContext& service, int cardId);
}  // namespace PlayerActionQuantityCalculator
