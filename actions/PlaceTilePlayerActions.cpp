/*
 * Turns a card's tile asset or a water-tile bonus into a pooled action that places the tile, with
 * child actions for what the placement brings along. Creation picks the class by tile kind, and
 * Init hangs the children under it: a parameter step, an optional steal or two production gains.
 * Once the slot is known, flooding and mining area pass what follows from it on to their children.
 * City and greenery placements also adjust the scores of candidate slots from the tiles around
 * them. RegisterFactories has to run before card assets and bonuses can find these creators.
 */
#include "actions/PlaceTilePlayerActions.h"

#include <algorithm>

#include "actions/ActionContext.h"
#include "actions/BonusPlayerAction.h"
#include "actions/IncreaseResourcePlayerActions.h"
#include "actions/PlayerPassiveEffect.h"
#include "actions/PlayerPassiveEffectBank.h"
#include "actions/StealResourcePlayerAction.h"
#include "foundation/EnumInfo.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardAction.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GlobalParameterGameData.h"

using Orvo::Log;

namespace {

// Visits the slots in range 1 of a slot, the slot included, as the board's walk with the middle would give them: the
// neighbours the board keeps for the slot, and the slot itself where it stands at its place on the grid (the walk
// finds nothing around a slot that does not). Only for counts: the middle is visited last.
template <typename Visit>
void ForEachAroundWithMiddle(const QV_GameBoardData& board, int tileId, const Visit& visit)
{
    for (const QV_GridSlotTileData* next : board.GetTileSlotsInRange(tileId, 1, false))
        if (next) visit(*next);
    const QV_GridSlotTileData* middle = board.GetGridElementByID(tileId);
    if (!middle || !board.GridData) return;
    const TileVector3& at = middle->Infos->TilePosition;
    if (board.GridData->ElementAtGridPosition({at.x, at.y, at.z}) == middle) visit(*middle);
}

}  // namespace

PlayerAction* PlaceTileChildren::CreateGlobalParameterStep(const PlayerActionCreationArgs& args,
                                                           EGlobalParameter parameter, int steps)
{
    IncreaseGlobalParameterAction definition;
    definition.GlobalResourceType = parameter;
    definition.Value = steps;
    return definition.CreatePlayerAction(args);
}

PlaceTilePlayerAction* CreatePlaceTilePlayerAction(const PlayerActionCreationArgs& args, EGridTileType tileType)
{
    if (tileType != EGridTileType::Ocean) {
        Log::Error("There is no classe for creating PlaceTilePlayerAction for " +
                       Orvo::EnumInfo<EGridTileType>::GetName(tileType),
                   PlayerAction::s_LogTag());
        return nullptr;
    }
    auto* ocean = Orvo::PoolManager::Acquire<PlaceOceanTilePlayerAction>();
    ocean->Init(args);
    return ocean;
}

PlaceTilePlayerAction* CreatePlaceTilePlayerAction(const PlayerActionCreationArgs& args, const AddTileAction& asset)
{
    PlaceTilePlayerAction* action = nullptr;
    // Kinds without a class of their own fall to the generic placement, so this overload gives an
    // action for any asset, while the overload above gives null for all but Ocean.
    switch (asset.TileType) {
    case EGridTileType::Ocean: action = Orvo::PoolManager::Acquire<PlaceOceanTilePlayerAction>(); break;
    case EGridTileType::City: action = Orvo::PoolManager::Acquire<PlaceCityTilePlayerAction>(); break;
    case EGridTileType::Greenery: action = Orvo::PoolManager::Acquire<PlaceGreeneryTilePlayerAction>(); break;
    case EGridTileType::MiningArea: action = Orvo::PoolManager::Acquire<PlaceMiningAreaTilePlayerAction>(); break;
    case EGridTileType::Flooding: action = Orvo::PoolManager::Acquire<PlaceFloodingTilePlayerAction>(); break;
    default: action = Orvo::PoolManager::Acquire<PlaceGenericTilePlayerAction>(); break;
    }
    action->Init(args, asset);
    return action;
}

// ---- Ocean ----

void PlaceOceanTilePlayerAction::Init(const PlayerActionCreationArgs& args)
{
    PlaceTilePlayerAction::Init(args);
    // Children are added after the base Init, since PlayerAction::Init empties the child list and
    // would lose one added earlier.
    AddChildAction(PlaceTileChildren::CreateGlobalParameterStep({args.PlayerId, args.CardId, args.Service},
                                                                EGlobalParameter::OceanLevel, 1));
    SetRuleAndType(ETilePlacementRules::OceanRules, EGridTileType::Ocean);
}

// Reads the live game, not the data used for evaluation. Without game data or an ocean level the
// answer is false, and the placement goes its normal way.
bool PlaceOceanTilePlayerAction::OceansAtMax() const
{
    QV_GameData* data = LiveData();
    return data && data->OceanLevel && data->OceanLevel->HasReachedMaxValue();
}

// Three cases are told apart. With the oceans at their maximum no input is needed; when the slot
// in the event now holds a tile, the evaluation data is dropped and input is asked for again;
// otherwise the base class decides. A TileID of -1 means no slot is chosen yet, so the occupied
// check is skipped.
bool PlaceOceanTilePlayerAction::RequireInputToCompleteAction(const GameActionEvent& event)
{
    if (OceansAtMax()) {
        // Nothing will be placed: the ocean step and any other sub-event go with it. The events are shared
        // records, never constant objects.
        auto& writable = const_cast<GameActionEvent&>(event);
        if (writable.SubActionEvents) writable.SubActionEvents->clear();
        return false;
    }
    if (event.TilePlacement && event.TilePlacement->TileID != -1) {
        QV_GridSlotTileData* slot = nullptr;
        if (TryGetTileInfo(event.TilePlacement->TileID, slot) && slot->HasPlacedTile()) {
            // The slot chosen earlier was taken meanwhile.
            ResetEvaluableGameData();
            return true;
        }
    }
    return PlaceTilePlayerAction::RequireInputToCompleteAction(event);
}

void PlaceOceanTilePlayerAction::HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    if (OceansAtMax()) {
        // Whoever waits on the play still gets the callback, although no tile is placed; without
        // it the sequence would stall here.
        if (callback) callback();
        return;
    }
    PlaceTilePlayerAction::HandleGameActionEvent(event, std::move(callback));
}

// ---- Flooding ----

void PlaceFloodingTilePlayerAction::Init(const PlayerActionCreationArgs& args, const AddTileAction& asset)
{
    PlaceOceanTilePlayerAction::Init(args, asset);
    // The member is only a shortcut to the child: AddChildAction puts the same object in the child
    // list, and that list is what releases it to the pool.
    m_StealAction = Orvo::PoolManager::Acquire<StealResourcePlayerAction>();
    m_StealAction->Init({args.PlayerId, args.CardId, args.Service},
                        ResourceActionParameters(EResourceType::MegaCredit, false, ECardTarget::Everyone, -4,
                                                 EResourceType::None, ECardResourceTarget::ThisCard, ETagType::None,
                                                 ERulesException::None, std::nullopt, true),
                        false, true);
    // Optional, so a steal that cannot be played does not make the whole placement unplayable: the
    // playability and cost checks of PlayerAction leave out children that are not mandatory.
    m_StealAction->IsMandatory = false;
    AddChildAction(m_StealAction);
}

void PlaceFloodingTilePlayerAction::Reset()
{
    // Cleared before the base Reset hands the children back to the pool; a pointer kept here would
    // reach an object that may already serve another action.
    m_StealAction = nullptr;
    PlaceOceanTilePlayerAction::Reset();
}

GameActionEventPtr PlaceFloodingTilePlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = PlaceOceanTilePlayerAction::CreateActionEventSpecific();
    // Present but empty until a slot is known; UpdateActionEvent then replaces it with the owners
    // found around the slot.
    event->FloodingVictimsPlayerIDs = std::vector<std::int32_t>{};
    return event;
}

// Collects owners in the order the slots are met: tiles of players 2, 3 and 2 around the slot give
// {2, 3}. Slots that are unowned, owned by nobody seated or hold a placeholder are skipped.
std::vector<int> PlaceFloodingTilePlayerAction::GetVictimsFromTilePlacement(int tileId) const
{
    std::vector<int> victims;
    QV_GameData* data = LiveData();
    if (!data || !data->BoardData) return victims;
    IPlayerLiveState* live = m_Service ? m_Service->GetLiveState() : nullptr;
    std::vector<int> seats;
    if (live) {
        seats = live->GetPlayersLocalIDs();
    } else {
        for (const auto& entry : data->PlayerBoardData) seats.push_back(entry.first);
    }
    for (QV_GridSlotTileData* slot : data->BoardData->GetTileSlotsInRange(tileId, 1, true)) {
        if (!slot->IsOwned(seats) || GridTileTypeHelper::IsPlaceholder(slot->TileType())) continue;
        const int owner = slot->PlacedTile()->OwnerID;
        if (std::find(victims.begin(), victims.end(), owner) == victims.end()) victims.push_back(owner);
    }
    return victims;
}

void PlaceFloodingTilePlayerAction::UpdateActionEvent(GameActionEvent& event, const QV_GridSlotTileData& slot)
{
    PlaceOceanTilePlayerAction::UpdateActionEvent(event, slot);
    // The same list goes to the event and to the steal action, which gets its own copy; the two
    // have to name the same players.
    const std::vector<int> victims = GetVictimsFromTilePlacement(slot.TileID());
    event.FloodingVictimsPlayerIDs = std::vector<std::int32_t>(victims.begin(), victims.end());
    if (m_StealAction) m_StealAction->PossibleVictims = std::make_unique<std::vector<int>>(victims);
}

// ---- City ----

void PlaceCityTilePlayerAction::Init(const PlayerActionCreationArgs& args)
{
    PlaceTilePlayerAction::Init(args);
    SetRuleAndType(ETilePlacementRules::CityRules, EGridTileType::City);
}

// Adds to each candidate's score in place: with a VictoryPointValue of 1.5 and two greeneries
// around, a slot gains 3. Without the player's weights the scores stay as they are.
void PlaceCityTilePlayerAction::UpdateTilePositionValues(TileValues& values, const QV_GameBoardData& board)
{
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    if (!weights) return;
    for (auto& [slot, score] : values) {
        int greeneries = 0;
        ForEachAroundWithMiddle(board, slot->TileID(), [&greeneries](const QV_GridSlotTileData& around) {
            if (around.HasRealPlacedTile() && around.IsPlacementOfType(EGridTileType::Greenery)) ++greeneries;
        });
        score += weights->VictoryPointValue * static_cast<float>(greeneries);
    }
}

// ---- Greenery ----

void PlaceGreeneryTilePlayerAction::Init(const PlayerActionCreationArgs& args)
{
    PlaceTilePlayerAction::Init(args);
    AddChildAction(PlaceTileChildren::CreateGlobalParameterStep({args.PlayerId, args.CardId, args.Service},
                                                                EGlobalParameter::OxygenLevel, 1));
    SetRuleAndType(ETilePlacementRules::GreeneryRules, EGridTileType::Greenery);
}

// Unlike the form above, this one adds no oxygen step of its own; it sets the same rule and tile
// kind for the given slot.
void PlaceGreeneryTilePlayerAction::Init(const PlayerActionCreationArgs& args, int tileID)
{
    PlaceTilePlayerAction::Init(args, tileID);
    SetRuleAndType(ETilePlacementRules::GreeneryRules, EGridTileType::Greenery);
}

void PlaceGreeneryTilePlayerAction::UpdateTilePositionValues(TileValues& values, const QV_GameBoardData& board)
{
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    if (!weights) return;
    const std::vector<EGridTileType>& cities = GridTileTypeHelper::CityTileTypes();
    const int owner = OwnerPlayerID();
    for (auto& [slot, score] : values) {
        // The cities around the slot, the slot included, the owner's and the others'.
        int own = 0;
        int others = 0;
        ForEachAroundWithMiddle(board, slot->TileID(), [&](const QV_GridSlotTileData& around) {
            if (!around.HasRealPlacedTile() || !around.IsPlacementOfType(cities)) return;
            ++(around.IsOwned(owner) ? own : others);
        });
        // Cities of other players count against the slot. With a VictoryPointValue of 2, two own
        // cities and one other add 2, while one own and two others take 2 away.
        score += weights->VictoryPointValue * static_cast<float>(own - others);
    }
}

// ---- Mining area ----

void PlaceMiningAreaTilePlayerAction::Init(const PlayerActionCreationArgs& args, const AddTileAction& asset)
{
    PlaceGenericTilePlayerAction::Init(args, asset);
    // One production gain per resource. Neither is given a tile here; GiveTileToChildren passes
    // them the slot later, on update, on play and on AI valuation.
    for (EResourceType resource : {EResourceType::Steel, EResourceType::Titanium}) {
        auto* production = Orvo::PoolManager::Acquire<IncreaseResourceByTileBonusPlayerAction>();
        production->Init({args.PlayerId, args.CardId, args.Service},
                         ResourceActionParameters(ECardTarget::Self, resource, true));
        AddChildAction(production);
    }
}

void PlaceMiningAreaTilePlayerAction::GiveTileToChildren(int tileId)
{
    std::vector<IncreaseResourceByTileBonusPlayerAction*> children;
    GetChildActions<IncreaseResourceByTileBonusPlayerAction>(children, false);
    for (IncreaseResourceByTileBonusPlayerAction* child : children) child->SetTileID(tileId);
}

void PlaceMiningAreaTilePlayerAction::UpdateActionEvent(GameActionEvent& event, const QV_GridSlotTileData& slot)
{
    PlaceGenericTilePlayerAction::UpdateActionEvent(event, slot);
    GiveTileToChildren(slot.TileID());
}

void PlaceMiningAreaTilePlayerAction::HandleGameActionEvent(const GameActionEventPtr& event,
                                                            PlayerActionCallback callback)
{
    // An event can arrive with its slot already chosen, so the children get the tile here too,
    // before the base class handles the event. While input is still needed there is no slot to
    // pass on.
    if (event && !RequireInputToCompleteAction(*event)) GiveTileToChildren(event->TilePlacement->TileID);
    PlaceGenericTilePlayerAction::HandleGameActionEvent(event, std::move(callback));
}

float PlaceMiningAreaTilePlayerAction::EvaluateAIValueSpecific()
{
    const float value = PlaceGenericTilePlayerAction::EvaluateAIValueSpecific();
    GameActionEventPtr event = GetActionEvent();
    // EvaluateAIValue adds the children's values after this method returns, so the tile has to
    // reach them here, once the base evaluation is done and the event can name a slot.
    if (event->TilePlacement && event->TilePlacement->TileID != -1) GiveTileToChildren(event->TilePlacement->TileID);
    return value;
}

// ---- Factories ----

void PlaceTilePlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        AddTileAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            PlaceTilePlayerAction* action = CreatePlaceTilePlayerAction(args, static_cast<AddTileAction&>(definition));
            // Set after creation because PlayerAction::Init puts the priority back to 0;
            // CreateActionEvent later sorts siblings by it.
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
    BonusPlayerAction::SetChildCreator(EBonusType::WaterTile,
                                       [](const PlayerActionCreationArgs& args) -> PlayerAction* {
                                           return CreatePlaceTilePlayerAction(args, EGridTileType::Ocean);
                                       });
}
