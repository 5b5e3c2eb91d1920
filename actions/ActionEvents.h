// The events one game's rules raise as it is played: kept on the game's action context, so that the passive effects,
// the tutorial and the achievements of one game never hear another game of the same process.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "model/QV_CardTypes.h"
#include "model/QV_RulesTypes.h"

class IServicePlayerAction;
class QV_GridSlotTileData;
struct CardPlayedArgs;

struct ActionEvents {
    // A card was played (after its effects were put in place), with the context it was played on.
    engine::Event<const CardPlayedArgs&, IServicePlayerAction*> OnCardPlayed;
    // An event card was played: the player, the card.
    engine::Event<int, int> OnEventCardPlayed;
    // Once per purchase, before the price is taken: the project, the buyer.
    engine::Event<EStandardProject, int> OnStandardProjectPurchased;
    // The seat's corporation was set: the seat, the corporation.
    engine::Event<int, ECorporationType> OnCorporationSet;
    // A card's resources changed: the seat, the card, the resource, the signed amount asked.
    engine::Event<int, int, EResourceType, int> OnCardResourceChanged;
    // A Hestrel was built on a tile: the tile, its builders in order (the new one last).
    engine::Event<EHestrelType, const std::vector<int>&> OnNewHestrelBuilt;
    // A milestone was claimed or an award funded on the live data: the milestone or award, the player.
    engine::Event<EMilestoneType, int> OnMilestonePurchased;
    engine::Event<EAwardType, int> OnAwardPurchased;
    // A card's action was used: the player, the card.
    engine::Event<int, int> OnBlueCardActionPlayed;
    // A conversion of heat or plants was handled: the player.
    engine::Event<int> OnHeatConversionDone;
    engine::Event<int> OnPlantConversionDone;
    // A resource or a production changed through a resource action: the target, the resource, production, the
    // signed amount.
    engine::Event<int, EResourceType, bool, int> OnIncreaseResourceAction;
    // A tile was put on a slot of the data the placement plays on (the live data or an evaluation copy): the slot
    // after, a copy of the slot before.
    engine::Event<QV_GridSlotTileData*, QV_GridSlotTileData*> OnSlotTilePlaced;
    // A tile was placed (after its animation when the placement has one): the player, the tile.
    engine::Event<int, EGridTileType> OnTilePlaced;
};

// Subscribes a handler to one event of a game's set; the call returned unsubscribes it, and does nothing once the
// game (and its set) is gone.
template <typename... Args, typename F>
std::function<void()> SubscribeToGameEvent(const std::shared_ptr<ActionEvents>& events,
                                           engine::Event<Args...> ActionEvents::*member, F handler)
{
    if (!events) return [] {};
    const engine::EventToken token = ((*events).*member).Subscribe(std::move(handler));
    const std::weak_ptr<ActionEvents> weak = events;
    return [weak, member, token] {
        if (const std::shared_ptr<ActionEvents> held = weak.lock()) ((*held).*member).Unsubscribe(token);
    };
}

class IActionContext;
class QV_PlayerBoardData;

// Adds to a card's resources on the board and raises the change on the context's events (on none without a
// context); nothing when the card cannot hold the resource.
void AddCardResource(IActionContext* context, QV_PlayerBoardData& board, int cardId, EResourceType type, int amount);
