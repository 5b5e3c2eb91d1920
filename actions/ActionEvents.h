// The events one game's rules raise as it is played: kept on the game's action context, so that the passive effects,
// the tutorial and the achievements of one game never hear another game of the same process.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "model/ModelEvents.h"
#include "model/QV_CardTypes.h"
#include "model/QV_RulesTypes.h"

class GameActionEventPlayer;
class IServicePlayerAction;
class PlaceTilePlayerAction;
class QV_GridSlotTileData;
struct CardPlayedArgs;
struct PlayingEventArgs;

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
    // A placement is asked of the user (the board waits for a touch on one of its slots), and its end.
    engine::Event<PlaceTilePlayerAction*> OnBeginAskForTilePlacement;
    engine::Event<PlaceTilePlayerAction*> OnEndAskForTilePlacement;
    // The game's event player starts playing an event tree, and stops (done or abandoned).
    engine::Event<GameActionEventPlayer*, const PlayingEventArgs&> PlayingEventStarted;
    engine::Event<GameActionEventPlayer*, const PlayingEventArgs&> PlayingEventStopped;
    // An event's recorded payment did not hold and the event was refused: the seat, the line that names it.
    engine::Event<int, const std::string&> OnPaymentRefused;
};

class IActionContext;
class QV_PlayerBoardData;

// Adds to a card's resources on the board and raises the change on the context's events (on none without a
// context); nothing when the card cannot hold the resource.
void AddCardResource(IActionContext* context, QV_PlayerBoardData& board, int cardId, EResourceType type, int amount);
