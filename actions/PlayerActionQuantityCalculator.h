// Amounts that depend on the game: the whole multiplier of a resource change.
#pragma once

#include <vector>

#include "model/MultiplierParameter.h"

class IActionContext;

namespace PlayerActionQuantityCalculator {
// The multiplier the parameter gives the acting player; card id 0 when no card carries the rule.
int GetMultiplier(const MultiplierParameter& parameter, int playerId, IActionContext& service, int cardId);
// The seats a card target names: the player, every other seat, or all of them.
std::vector<int> GetPlayerIDsByCardTarget(IActionContext& service, ECardTarget target, int playerId);
// One tag summed over the players; wild tags only on the player's own board, only when asked and never for the
// Event and Wild tags.
int CalculateQuantityByPlayerTag(IActionContext& service, ECardTarget target, ETagType tag, int playerId,
                                 bool countWild);
int CalculateQuantityByPlayerTag(IActionContext& service, ETagType tag, const std::vector<int>& players, int playerId,
                                 bool countWild);
// The same over every tag of a flag set (Any: all tags), the player's wild tags added to each tag's count; wild
// tags are not counted when the set holds Wild or is exactly Event.
int CalculateQuantityByPlayerTags(IActionContext& service, ECardTarget target, ETagType tags, int playerId,
                                  bool countWild);
int CalculateQuantityByPlayerTags(IActionContext& service, ETagType tags, const std::vector<int>& players, int playerId,
                                  bool countWild);
// A resource on one of the player's cards; card -1: on every card of the target players.
int CalculateQuantityByCardResource(IActionContext& service, ECardTarget target, int cardId, EResourceType type,
                                    int playerId);
int CalculateQuantityByCardResource(IActionContext& service, const std::vector<int>& players, EResourceType type);
// Markers on the Hestrel tiles: everyone's for Self and Everyone, the others' for Opponents.
int CalculateQuantityByHestrelsOnBoard(IActionContext& service, ECardTarget target, int playerId);
// Placed tiles of the type and of its derived types (optionally only on the planet's own slots), owned by the
// target players; any owner for Everyone.
int CalculateQuantityByTilesOnBoard(IActionContext& service, ECardTarget target, EGridTileType tileType, int playerId,
                                    bool kethraOnly);
}  // namespace PlayerActionQuantityCalculator
