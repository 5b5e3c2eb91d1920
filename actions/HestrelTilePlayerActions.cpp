/*
 * Carries out the effects that bring new Hestrel tiles into the game, move a tile's trade level
 * and give trade fleets. For the first two, the chosen tile travels in the event's ChosenCards:
 * the board page's answer writes it for a human, the AI evaluation writes it otherwise, and
 * handling the event reads it back and changes the game data. An event that already holds a choice
 * therefore asks for no input. Handling ends by passing control on through the callback, either at
 * once or through the page once its animation is done, and the event player's queue waits for that
 * call.
 */
#include "actions/HestrelTilePlayerActions.h"

#include "actions/ActionContext.h"
#include "actions/ActionModelContext.h"
#include "actions/HestrelsUtils.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/RandomGeneratorService.h"

using Orvo::Format;
using Orvo::Log;

namespace {

// The result is empty without game data. The pointers refer to definitions that the caller does
// not own.
std::vector<const QV_HestrelsTileData*> UnusedTiles(IActionContext& service)
{
    std::vector<const QV_HestrelsTileData*> definitions;
    QV_GameData* data = service.GetGameData();
    if (!data) return definitions;
    ActionModelContext context(&service, data);
    data->GetUnusedHestrelsTilesData(context, definitions);
    return definitions;
}

// Consumes the list: each value is read before its action goes back to the pool, and the list is
// emptied so that no released pointer can be used again.
float SumAndRelease(std::vector<PlayerAction*>& actions)
{
    float sum = 0.f;
    for (PlayerAction* action : actions) {
        sum += action->GetAIValue();
        Orvo::PoolManager::ReleaseAbstract(action);
    }
    actions.clear();
    return sum;
}

}  // namespace

// --- New tiles

void DrawHestrelTilePlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        DrawHestrelTileAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto* action = Orvo::PoolManager::Acquire<DrawHestrelTilePlayerAction>();
            // The cast relies on the factory being called just for definitions registered under
            // this class name.
            action->Init(args, static_cast<DrawHestrelTileAction&>(definition).AmountHestrelToDraw());
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}

void DrawHestrelTilePlayerAction::Init(const PlayerActionCreationArgs& args, int tilesToSelect)
{
    PlayerAction::Init(args);
    m_NbHestreltileToSelect = tilesToSelect;
}

void DrawHestrelTilePlayerAction::Reset()
{
    // The object is pooled, so its count must not carry over into the next use.
    m_NbHestreltileToSelect = 0;
    PlayerAction::Reset();
}

GameActionEventPtr DrawHestrelTilePlayerAction::CreateActionEventSpecific()
{
    auto event = std::make_shared<GameActionEvent>();
    event->PlayerLocalID = m_OwnerPlayerID;
    // The user allowed to play when the event is created, which may differ from the owner; 0
    // without a service.
    event->ProxyPlayerLocalID = m_Service ? m_Service->GetUserAllowedToPlayLocalID() : 0;
    event->ActionType = static_cast<std::int32_t>(EActionType::DrawHestrelTile);
    event->Quantity = m_NbHestreltileToSelect;
    return event;
}

bool DrawHestrelTilePlayerAction::RequireInputToCompleteAction(const GameActionEvent& event)
{
    // An empty list counts as no choice, just like a missing one.
    return !event.ChosenCards || event.ChosenCards->empty();
}

bool DrawHestrelTilePlayerAction::AskUserForInput(PlayerActionCallback callback)
{
    IHestrelsBoardPage* page = ViewsOf(m_Service).HestrelsBoardPage;
    if (!page || !m_Service) return false;
    std::vector<EHestrelType> types;
    for (const QV_HestrelsTileData* definition : UnusedTiles(*m_Service)) types.push_back(definition->HestrelType());
    // Every tile is in play: nothing to pick, and the draw ends as an AI seat's does, with no tile.
    if (types.empty()) return false;
    // Stored before the page opens, because OnSelectionDone consumes it as soon as the selection
    // ends.
    SetEndOfPlayCallback(std::move(callback));
    page->ShowNewHestrelsSelection(
        m_OwnerPlayerID, types, m_NbHestreltileToSelect,
        [this](const std::vector<EHestrelType>& tiles, int steps) { OnSelectionDone(tiles, steps); });
    return true;
}

void DrawHestrelTilePlayerAction::OnSelectionDone(const std::vector<EHestrelType>& tiles, int /*tradeLevelSteps*/)
{
    GameActionEventPtr event = GetActionEvent();
    if (!event->ChosenCards) event->ChosenCards.emplace();
    for (EHestrelType tile : tiles) event->ChosenCards->push_back(static_cast<std::int32_t>(tile));
    if (IHestrelsBoardPage* page = ViewsOf(m_Service).HestrelsBoardPage) page->PopZoomedHestrels();
    // Comes last, since it starts the play, which reads the tiles added above.
    ConsumeEndOfPlayCallback();
}

float DrawHestrelTilePlayerAction::EvaluateAIValueSpecific()
{
    GameActionEventPtr event = GetActionEvent();
    // Clears an earlier choice first, so that an evaluation that finds no tile leaves none behind.
    event->ChosenCards = std::vector<std::int32_t>{};
    if (!m_Service) return 0.f;
    IPlayerLiveState* live = m_Service->GetLiveState();
    const EAILevel level = live ? live->GetAILevel(m_OwnerPlayerID) : EAILevel::None;
    const std::vector<const QV_HestrelsTileData*> unused = UnusedTiles(*m_Service);
    const QV_HestrelsTileData* chosen = nullptr;
    // The easy level takes a random unused tile, or the first one if there is no random service.
    // Medium and hard compare the tiles' worth, and at a level other than these three no tile is
    // chosen.
    if (level == EAILevel::Easy) {
        RandomGeneratorService* random = m_Service->GetRandomService();
        if (unused.empty()) {
            Log::Error(Format("No Hestrel tile available for {0}.", m_OwnerPlayerID));
        } else {
            chosen = unused[random ? static_cast<std::size_t>(random->LocalRandom.Next(static_cast<int>(unused.size())))
                                   : 0];
        }
    } else if (level == EAILevel::Medium || level == EAILevel::Hard) {
        // Starting below zero lets a tile worth 0 be chosen. The strict comparison keeps the first
        // of equals: sums of 0, 3 and 3 choose the second tile.
        float best = -1.f;
        for (const QV_HestrelsTileData* definition : unused) {
            // These actions are created just to be valued for this player; SumAndRelease gives
            // them back to the pool.
            HestrelPlayerActions actions = HestrelsUtils::GetPlayerActions(*m_Service, *definition, m_OwnerPlayerID);
            const float sum = SumAndRelease(actions.TradeActions) + SumAndRelease(actions.BuildActions) +
                              SumAndRelease(actions.BonusesActions);
            if (sum > best) {
                best = sum;
                chosen = definition;
            }
        }
    }
    if (chosen) event->ChosenCards->push_back(static_cast<std::int32_t>(chosen->HestrelType()));
    // The result of this evaluation is the choice written to the event; the value itself is 0
    // whichever tile is chosen.
    return 0.f;
}

void DrawHestrelTilePlayerAction::HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    IHestrelsBoardPage* page = ViewsOf(m_Service).HestrelsBoardPage;
    const bool animate = !ShouldSkipAnimation() && page;
    if (animate) {
        page->PopZoomedHestrels();
        // The callback goes to the page, which closes the board before play continues. The tiles
        // below are added without waiting for it.
        page->ShowAnimationOnly(event->PlayerLocalID, [page, callback] {
            page->PopHestrelsBoard();
            callback();
        });
    } else if (page) {
        page->PopZoomedHestrels();
        page->PopHestrelsBoard();
    }
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    std::vector<EHestrelType> added;
    if (event->ChosenCards && data && dataSet && dataSet->HestrelsTiles) {
        // The game may have no tile collection yet, so the first draw creates it.
        if (!data->HestrelsTiles) data->HestrelsTiles = std::make_unique<QV_HestrelsTilesGameData>(dataSet);
        for (std::int32_t value : *event->ChosenCards) {
            const auto type = static_cast<EHestrelType>(value);
            const QV_HestrelsTileData* definition = dataSet->HestrelsTiles->GetCardByType(type);
            // Unknown types and tiles already in play are passed over, so a type listed twice is
            // added once.
            if (!definition || data->HestrelsTiles->Contains(type)) continue;
            if (animate) page->AddNewHestrel(type);
            data->HestrelsTiles->AddNewHestrel(*definition);
            added.push_back(type);
        }
        // Runs after the loop, when all new tiles are in the game data, and gets just those that
        // were really added.
        HestrelsUtils::RegisterHestrelsAndActions(added, *m_Service);
    }
    // While animating, the page makes this call; making it here as well would advance the event
    // queue twice.
    if (!animate) callback();
}

// --- Track moves

void ModifyHestrelTradeLevelPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        ModifyHestrelTradeLevelAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto& move = static_cast<ModifyHestrelTradeLevelAction&>(definition);
            auto* action = Orvo::PoolManager::Acquire<ModifyHestrelTradeLevelPlayerAction>();
            // Both settings come from the card's definition; the level change may be more than one
            // step.
            action->Init(args, move.Value, move.ExcludeLastAffectedHestrel);
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}

void ModifyHestrelTradeLevelPlayerAction::Init(const PlayerActionCreationArgs& args, int value,
                                               bool excludeLastAffectedHestrel)
{
    PlayerAction::Init(args);
    m_Value = value;
    m_ExcludeLastAffectedHestrel = excludeLastAffectedHestrel;
}

void ModifyHestrelTradeLevelPlayerAction::Reset()
{
    m_Value = 0;
    m_ExcludeLastAffectedHestrel = false;
    PlayerAction::Reset();
}

EHestrelType ModifyHestrelTradeLevelPlayerAction::LastAffectedHestrel() const
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    // Any stands for no tile, as when the game has no tile collection.
    return data && data->HestrelsTiles ? data->HestrelsTiles->LastAffectedHestrel : EHestrelType::Any;
}

bool ModifyHestrelTradeLevelPlayerAction::IsAllowed(const QV_HestrelsTile& tile)
{
    // Compared before the level check, so the tile moved last is refused even if its level could
    // change.
    if (m_ExcludeLastAffectedHestrel && tile.HestrelTileType() == LastAffectedHestrel()) return false;
    // Needs m_Service to be set. Both callers have already read the game data through it when they
    // get here.
    ActionModelContext context(m_Service, m_Service->GetGameData());
    return tile.CanChangeLevelBy(m_Value, m_OwnerPlayerID, context);
}

bool ModifyHestrelTradeLevelPlayerAction::EvaluateCanPlayActionSpecific()
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    if (!data || !data->HestrelsTiles) return false;
    // One tile that may be moved is enough, so the search stops at the first.
    for (const auto& tile : *data->HestrelsTiles)
        if (IsAllowed(*tile)) return true;
    return false;
}

GameActionEventPtr ModifyHestrelTradeLevelPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::ModifyHestrelTradeLevel);
    // The event carries the size of the move, and ApplyChange reads it from there.
    event->Quantity = m_Value;
    return event;
}

bool ModifyHestrelTradeLevelPlayerAction::RequireInputToCompleteAction(const GameActionEvent& event)
{
    return !event.ChosenCards || event.ChosenCards->empty();
}

bool ModifyHestrelTradeLevelPlayerAction::AskUserForInput(PlayerActionCallback callback)
{
    IHestrelsBoardPage* page = ViewsOf(m_Service).HestrelsBoardPage;
    if (!page) return false;
    SetEndOfPlayCallback(std::move(callback));
    // The page is told which tile to leave out; Any means that none is excluded.
    page->ShowTradeLevelSelection(
        m_OwnerPlayerID, m_Value, m_ExcludeLastAffectedHestrel ? LastAffectedHestrel() : EHestrelType::Any,
        [this](const std::vector<EHestrelType>& tiles, int steps) { OnHestrelsSelection(tiles, steps); });
    return true;
}

void ModifyHestrelTradeLevelPlayerAction::OnHestrelsSelection(const std::vector<EHestrelType>& tiles,
                                                              int /*tradeLevelSteps*/)
{
    GameActionEventPtr event = GetActionEvent();
    if (!event->ChosenCards) event->ChosenCards.emplace();
    // One tile is moved per action, so just the first of the selection is kept. An empty selection
    // adds nothing, and handling the event then makes no move if no tile was recorded before.
    if (!tiles.empty()) event->ChosenCards->push_back(static_cast<std::int32_t>(tiles.front()));
    if (IHestrelsBoardPage* page = ViewsOf(m_Service).HestrelsBoardPage) page->PopZoomedHestrels();
    ConsumeEndOfPlayCallback();
}

float ModifyHestrelTradeLevelPlayerAction::EvaluateAIValueSpecific()
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = PlayerBoardData();
    AIPlayerDynamicValues* w = PlayerDynamicValues();
    if (!data || !data->HestrelsTiles || !board || !w) return -1.f;
    // Below zero, so that an allowed tile with no income action, valued at 0, can still be chosen.
    float best = -1.f;
    EHestrelType chosen = EHestrelType::Any;
    for (const auto& tile : *data->HestrelsTiles) {
        if (!IsAllowed(*tile)) continue;
        float value = 0.f;
        if (QV_CardAction* income =
                HestrelsUtils::GetTradeActionOfHestrel(*m_Service, tile->HestrelTileType(), m_Value)) {
            // The income action is built for the valuation alone and goes back to the pool once
            // its value is read.
            if (PlayerAction* action = income->CreatePlayerAction(
                    {m_OwnerPlayerID, -static_cast<int>(tile->HestrelTileType()), m_Service})) {
                value = action->GetAIValue();
                Orvo::PoolManager::ReleaseAbstract(action);
            }
        }
        if (value > best) {
            best = value;
            chosen = tile->HestrelTileType();
        }
    }
    // No tile may be moved, so the event gets no choice and the value says that the move is not
    // worth making.
    if (chosen == EHestrelType::Any) return -1.f;
    GetActionEvent()->ChosenCards = std::vector<std::int32_t>{static_cast<std::int32_t>(chosen)};
    // Each available fleet beyond the first adds to the value: a best of 4, a fleet value of 2 and
    // 3 fleets give 8. With no fleet the same case gives 2; the size is cast to int before the
    // subtraction because an unsigned 0 - 1 would wrap to a huge number.
    return best + w->TradeFleetValue * static_cast<float>(static_cast<int>(board->m_TradeFleetsAvailable.size()) - 1);
}

void ModifyHestrelTradeLevelPlayerAction::ApplyChange(const GameActionEvent& event)
{
    // The caller must have checked that a tile was chosen, as front() on an empty list is
    // undefined.
    QV_HestrelsTile* tile = HestrelsUtils::GetTile(*m_Service, static_cast<EHestrelType>(event.ChosenCards->front()));
    if (!tile) return;
    ActionModelContext context(m_Service, m_Service->GetGameData());
    // Uses the event's quantity and player, so a recorded event brings its own move with it.
    tile->TryChangeLevelBy(event.Quantity, event.PlayerLocalID, context);
}

void ModifyHestrelTradeLevelPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event,
                                                                PlayerActionCallback callback)
{
    // Without a chosen tile there is nothing to move, but the callback must still run or the event
    // queue would stop here.
    if (!event->ChosenCards || event->ChosenCards->empty() || !m_Service) {
        callback();
        return;
    }
    const auto tile = static_cast<EHestrelType>(event->ChosenCards->front());
    // Kept with this game's tiles, so copies and other games have their own.
    QV_GameData* data = m_Service->GetGameData();
    // Set before the move itself, which the animated path makes later. A following action that
    // excludes the last tile reads it through LastAffectedHestrel.
    if (data && data->HestrelsTiles) data->HestrelsTiles->LastAffectedHestrel = tile;
    IHestrelsBoardPage* page = ViewsOf(m_Service).HestrelsBoardPage;
    // Without an animation nothing will call back later, so the page is closed, the level changed
    // and play continued right here.
    if (ShouldSkipAnimation() || !page) {
        if (page) {
            page->PopZoomedHestrels();
            page->PopHestrelsBoard();
        }
        ApplyChange(*event);
        callback();
        return;
    }
    // The level changes when the page calls back, and before play goes on, so the next event sees
    // the new level. The captured shared pointer keeps the event alive until then.
    page->ShowAnimationOnly(event->PlayerLocalID, [this, event, page, callback] {
        ApplyChange(*event);
        page->PopHestrelsBoard();
        callback();
    });
    // Started after the end handler above has been handed to the page.
    page->StartTradeLevelIncrease(tile, m_Value, event->PlayerLocalID);
}

// --- Fleets

void GainTradeFleetPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        GainTradeFleetAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto* action = Orvo::PoolManager::Acquire<GainTradeFleetPlayerAction>();
            action->Init(args);
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}

GameActionEventPtr GainTradeFleetPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::GainTradeFleet);
    // One fleet per event; handling the event adds as many fleets as this says.
    event->Quantity = 1;
    return event;
}

float GainTradeFleetPlayerAction::EvaluateAIValueSpecific()
{
    QV_PlayerBoardData* board = PlayerBoardData();
    AIPlayerDynamicValues* w = PlayerDynamicValues();
    if (!board || !w || !m_Service) return 0.f;
    // Counts the trade discounts the player holds; each lowers the cost used below by 1, whatever
    // its own amount.
    int discounts = 0;
    if (board->PassiveValues)
        for (const auto& discount : board->PassiveValues->GenericDiscountValues)
            if (dynamic_cast<const QV_TradeDiscountValue*>(discount.get())) ++discounts;
    const int energy = board->ResourceBank->GetResourceByType(EResourceType::Energy)->ProductionQuantity;
    const int titanium = board->ResourceBank->GetResourceByType(EResourceType::Titanium)->ProductionQuantity;
    // Energy and titanium production speak for a fleet, twice the discounted trade cost against
    // it. With production of 3 and 2, a cost of 3 and one discount, this is 5 - 2 * 2 + 1 = 2; a
    // multiplier of 5 then gives 2 * 5 * 0.6 = 6. No production and no discount at that cost give
    // -5 before scaling, so the value can be negative.
    return (static_cast<float>(energy + titanium) -
            2.f * (w->CostForOneTradeHestrelValue - static_cast<float>(discounts)) + 1.f) *
           w->GetGenLeftMultiplier(*m_Service) * 0.6f;
}

void GainTradeFleetPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    // Read before the fleets are added, so it is the position of the first new one: with 2
    // available the index is 2.
    const int index = board ? static_cast<int>(board->m_TradeFleetsAvailable.size()) : 0;
    IHestrelsBoardPage* page = ViewsOf(m_Service).HestrelsBoardPage;
    // The page is used in a running game that is not being reloaded; otherwise the fleets are
    // added without showing them.
    const bool shown = page && m_Service && m_Service->HasRunningGame() && !m_Service->IsReloadingGame();
    if (shown) page->ShowNewTradeFleet(event->PlayerLocalID, index, callback);
    // The fleets go to the player named in the event, whether or not the page shows them.
    if (board)
        for (int i = 0; i < event->Quantity; ++i) board->AddTradeFleets(true);
    // When the fleet is shown, the page has received the callback, so calling it here too would
    // continue play twice.
    if (!shown) callback();
}
