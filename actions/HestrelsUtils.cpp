/*
 * Answers rule questions about the tiles from the service's game data and data set, and builds and
 * looks up each player's actions for them. Definitions give the rewards of a tile, live tiles give
 * its level and markers, and a player's action bank keeps the actions made from the definitions.
 * Registration has to come before the bonus lookups, since these read their chains from the bank.
 * The lookups then put the events of those chains into the player's one bonus action. Most helpers
 * treat missing game data as a plain "no", a null or an empty result.
 */
#include "actions/HestrelsUtils.h"

#include <algorithm>

#include "actions/ActionContext.h"
#include "actions/ActionModelContext.h"
#include "actions/HandleHestrelBonusPlayerAction.h"
#include "actions/HestrelTradeCosts.h"
#include "actions/PlayerActionBank.h"
#include "foundation/PoolManager.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_HestrelsTilesGameData.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

namespace {

// The board holds its bank under another type, hence the cast. The result is null without game
// data, without a board for the player, or when the bank is of a different class, so callers must
// test it.
PlayerActionBank* BankOf(IActionContext& service, int player)
{
    QV_GameData* data = service.GetGameData();
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(player) : nullptr;
    return board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
}

// A reward that puts resources on a card needs a card of the player that holds them.
bool CanReceive(IActionContext& service, const QV_CardAction* reward, int player)
{
    // A null reward also ends up here as a failed cast and counts as receivable, so callers may
    // pass an empty income slot.
    const auto* change = dynamic_cast<const ModifyResourceQuantityAction*>(reward);
    if (!change || !ResourcesHelperMethods::IsCardResource(change->Parameters.ResourceType)) return true;
    QV_GameData* data = service.GetGameData();
    const QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(player) : nullptr;
    if (!board) return false;
    // The list goes back with Release, so whether it is empty is read into a local first and the
    // list is not touched afterwards.
    Orvo::AList<int>* cards = board->GetCardsThatHoldResources(change->Parameters.ResourceType, ETagType::None);
    const bool any = !cards->empty();
    cards->Release();
    return any;
}

// The live state decides who plays when there is one; otherwise every board in the game data
// counts. With neither, the list is empty, so the "anyone" checks answer false and registration
// for all players does nothing.
std::vector<int> Players(IActionContext& service)
{
    IPlayerLiveState* live = service.GetLiveState();
    if (live) return live->GetPlayersLocalIDs();
    std::vector<int> ids;
    if (QV_GameData* data = service.GetGameData())
        for (const auto& [id, board] : data->PlayerBoardData) ids.push_back(id);
    return ids;
}

// Clears the mandatory flag on each action it makes. Null means the definition produced no action,
// and callers skip it.
PlayerAction* CreateSubAction(IActionContext& service, QV_CardAction& definition, int player, int cardId)
{
    PlayerAction* action = definition.CreatePlayerAction({player, cardId, &service});
    if (!action) return nullptr;
    action->IsMandatory = false;
    return action;
}

}  // namespace

// Searches the data set in order and returns the first match. The data set keeps ownership of the
// returned definition.
const QV_HestrelsTileData* HestrelsUtils::GetDefinition(IActionContext& service, EHestrelType tile)
{
    const QV_GameDataSet* dataSet = service.GetGameDataSet();
    if (!dataSet || !dataSet->HestrelsTiles) return nullptr;
    for (const auto& definition : dataSet->HestrelsTiles->Cards)
        if (definition && definition->HestrelType() == tile) return definition.get();
    return nullptr;
}

QV_HestrelsTile* HestrelsUtils::GetTile(IActionContext& service, EHestrelType tile)
{
    QV_GameData* data = service.GetGameData();
    return data && data->HestrelsTiles ? (*data->HestrelsTiles)[tile] : nullptr;
}

// The reward test asks whether anyone can receive the income, not whether this player can, so a
// player may trade for a reward that is of use just to somebody else. Pass alreadyPaid when the
// cost was settled elsewhere; the fleet and occupancy tests still apply.
bool HestrelsUtils::CanPlayerTradeWithHestrel(IActionContext& service, const QV_HestrelsTile& tile, int player,
                                              bool alreadyPaid)
{
    if (tile.PlayerTrading() >= 1) return false;
    QV_GameData* data = service.GetGameData();
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(player) : nullptr;
    if (!board || !board->HaveTradeFleetAvailable()) return false;
    if (!alreadyPaid && !CanPlayerPayForTrade(service, player)) return false;
    return CanAnyoneReceiveTradeReward(service, tile);
}

// Two players can be involved: stock and corporation are those of the given player, while the
// discounts and the floater card are those of the current player. One affordable cost is enough.
bool HestrelsUtils::CanPlayerPayForTrade(IActionContext& service, int player)
{
    // The action count matters in a running game that is not being reloaded; in other states the
    // cost alone decides.
    if (service.HasRunningGame() && !service.IsReloadingGame() && service.GetCurrentPlayerActionsLeft() < 1)
        return false;
    QV_GameData* data = service.GetGameData();
    const QV_GameDataSet* dataSet = service.GetGameDataSet();
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(player) : nullptr;
    QV_PlayerBoardData* current = data ? data->GetPlayerBoardData(service.GetCurrentPlayerLocalId()) : nullptr;
    if (!board || !dataSet) return false;
    // Each trade discount lowers every cost by one, whatever its value; a cost never drops below 0.
    const bool heatForMoney = board->Corporation == ECorporationType::Ziduzu;
    for (const QV_ResourceConfig& cost : HestrelTradeCosts::For(*dataSet, current))
        if (HestrelTradeCosts::CanAfford(*board, cost, heatForMoney)) return true;
    // The floater card's action can pay for a trade too: the action it offers once in play, filed after its play.
    const int currentId = service.GetCurrentPlayerLocalId();
    // Reached when no cost could be met directly. The game data is known to be non-null here,
    // because a board was found in it above.
    PlayerActionBank* bank = BankOf(service, currentId);
    QV_PlayerBoardData* currentBoard = data->GetPlayerBoardData(currentId);
    const int card = QV_PlayerBoardData::HARVEKFLOATINGLAUNCHPAD_CARDID;
    if (!bank || !currentBoard ||
        std::find(currentBoard->UsedCards.begin(), currentBoard->UsedCards.end(), card) ==
            currentBoard->UsedCards.end())
        return false;
    PlayerAction* floater = nullptr;
    // There is no early exit, so if several available actions carry this card id, the last one is
    // used.
    for (PlayerAction* action : bank->AvailableActions)
        if (action->CardID() == card) floater = action;
    if (!floater || floater->ChildActions().empty()) return false;
    PlayerAction* first = floater->ChildActions()[0];
    // The trade option is the second child of the floater action's first child. Both it and the
    // floater action must be playable, and the size test guards the index.
    return floater->CanPlayAction() && first->ChildActions().size() > 1 && first->ChildActions()[1]->CanPlayAction();
}

bool HestrelsUtils::CanAnyoneReceiveTradeReward(IActionContext& service, const QV_HestrelsTile& tile)
{
    for (int player : Players(service))
        if (CanPlayerReceiveTradeReward(service, tile, player)) return true;
    return false;
}

// A missing definition, or a level past the end of the incomes, counts as receivable, so missing
// data does not block a trade. With 7 incomes, level 6 reads the last one and level 7 returns
// true; a negative level is read as 0.
bool HestrelsUtils::CanPlayerReceiveTradeReward(IActionContext& service, const QV_HestrelsTile& tile, int player)
{
    const QV_HestrelsTileData* definition = GetDefinition(service, tile.HestrelTileType());
    if (!definition) return true;
    const auto& incomes = definition->TradeIncomesActions();
    const std::size_t level = static_cast<std::size_t>(std::max(0, tile.CurrentLevel()));
    if (level >= incomes.size()) return true;
    return CanReceive(service, incomes[level].get(), player);
}

bool HestrelsUtils::CanPlayerPayToBuildAHestrel(IActionContext& service, int player)
{
    QV_GameData* data = service.GetGameData();
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(player) : nullptr;
    if (!board) return false;
    // The standard project's cost is worked out through this context rather than being a fixed
    // number, so it is asked for again on every check.
    ActionModelContext context(&service, data);
    return board->CanPayCost(board->GetStandardProjectCost(context, EStandardProject::PlaceHestrel),
                             EResourceType::MegaCredit, nullptr);
}

// Checks the tile's capacity and ownership, not the price; CanPlayerPayToBuildAHestrel covers
// that. The bypass flag lifts the limit of one marker per player but not the tile's total limit.
bool HestrelsUtils::CanPlayerBuildHestrel(IActionContext& service, const QV_HestrelsTile& tile, int player,
                                          bool bypassSingleHestrelLimit)
{
    if (tile.HestrelTileType() == EHestrelType::Any) return false;
    if (static_cast<int>(tile.PlayerIDsHestrels().size()) >= QV_HestrelsTile::MAX_TOTAL_HESTRELS_COUNT) return false;
    if (!bypassSingleHestrelLimit && tile.HasHestrelBuiltByPlayer(player)) return false;
    // As with trades, one player able to receive the build resources is enough, even if it is not
    // the builder.
    return CanAnyoneReceiveBuildResources(service, tile);
}

bool HestrelsUtils::CanAnyoneReceiveBuildResources(IActionContext& service, const QV_HestrelsTile& tile)
{
    for (int player : Players(service))
        if (CanHestrelReceiveResourcesFrom(service, tile, player)) return true;
    return false;
}

bool HestrelsUtils::CanHestrelReceiveResourcesFrom(IActionContext& service, const QV_HestrelsTile& tile, int player)
{
    ActionModelContext context(&service, service.GetGameData());
    return tile.CanHestrelReceiveResourcesFrom(context, player);
}

// The returned action belongs to the definition, so callers must not delete it. Null means an
// unknown tile, a tile that is not in play, a level without an entry or an empty slot.
QV_CardAction* HestrelsUtils::GetTradeActionOfHestrel(IActionContext& service, EHestrelType tileType, int levelModifier)
{
    const QV_HestrelsTileData* definition = GetDefinition(service, tileType);
    QV_HestrelsTile* tile = GetTile(service, tileType);
    if (!definition || !tile) return nullptr;
    int level = tile->CurrentLevel() + levelModifier;
    // Clamping works in the direction of the move. Level 1 with a modifier of -3 gives -2 and is
    // raised to 0. With a modifier of 0 nothing is clamped, and the range test below catches a bad
    // level.
    if (levelModifier > 0) level = std::min(level, QV_HestrelsTile::MAX_LEVEL);
    if (levelModifier < 0) level = std::max(level, 0);
    const auto& incomes = definition->TradeIncomesActions();
    if (level < 0 || level >= static_cast<int>(incomes.size())) return nullptr;
    return incomes[static_cast<std::size_t>(level)].get();
}

// Builds a new set of actions on each call and files nothing itself; RegisterHestrelsAndActions
// passes the result to the bank.
HestrelPlayerActions HestrelsUtils::GetPlayerActions(IActionContext& service, const QV_HestrelsTileData& definition,
                                                     int player)
{
    HestrelPlayerActions actions;
    // Tile actions use the negated enum value as card id, so a tile type with value 4 gets -4.
    const int cardId = -static_cast<int>(definition.HestrelType());
    // Empty slots are skipped, so an action's index equals its track level only if no earlier slot
    // was empty or failed to give an action.
    for (const auto& income : definition.TradeIncomesActions())
        if (income)
            if (PlayerAction* action = CreateSubAction(service, *income, player, cardId))
                actions.TradeActions.push_back(action);
    for (const auto& reward : definition.HestrelCreationBonuses())
        if (reward)
            if (PlayerAction* action = CreateSubAction(service, *reward, player, cardId))
                actions.BuildActions.push_back(action);
    // Makes one separate chain for each marker a tile can hold, because a player with several
    // markers needs an event for each. In a chain the first bonus is the head and the later ones
    // become its children: three bonuses give a head with two children.
    for (int chain = 0; chain < QV_HestrelsTileData::HESTRELS_MAX_NUMBER_ON_TILE; ++chain) {
        PlayerAction* head = nullptr;
        for (const auto& bonus : definition.HestrelBonusActions()) {
            if (!bonus) continue;
            PlayerAction* action = CreateSubAction(service, *bonus, player, cardId);
            if (!action) continue;
            // The head is flagged as well, since its event is played inside the bonus action's
            // event.
            action->IsSubAction = true;
            if (head) {
                head->AddChildAction(action);
            } else {
                head = action;
            }
        }
        if (head) actions.BonusesActions.push_back(head);
    }
    return actions;
}

void HestrelsUtils::RegisterHestrelsAndActions(const std::vector<EHestrelType>& tiles, IActionContext& service)
{
    for (EHestrelType tile : tiles)
        for (int player : Players(service)) RegisterHestrelsAndActions({tile}, service, player);
}

// A tile already registered keeps its actions, and no second set is built for it. Players without
// a bank and tiles without a definition are passed over.
void HestrelsUtils::RegisterHestrelsAndActions(const std::vector<EHestrelType>& tiles, IActionContext& service,
                                               int player)
{
    PlayerActionBank* bank = BankOf(service, player);
    if (!bank) return;
    for (EHestrelType tile : tiles) {
        const QV_HestrelsTileData* definition = GetDefinition(service, tile);
        if (!definition) continue;
        if (bank->HasHestrelActions(tile)) {
            bank->AddNewHestrelActions(tile, {});  // logs the second registration
            continue;
        }
        bank->AddNewHestrelActions(tile, GetPlayerActions(service, *definition, player));
    }
}

// Goes by the tiles in the given data, and the bank is asked first, so a tile that was never
// registered for a player is skipped.
void HestrelsUtils::RemoveHestrelsActions(QV_GameData& data)
{
    if (!data.HestrelsTiles) return;
    for (const auto& [player, board] : data.PlayerBoardData) {
        auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
        if (!bank) continue;
        for (const auto& tile : data.HestrelsTiles->Tiles)
            if (tile && bank->HasHestrelActions(tile->HestrelTileType()))
                bank->RemoveHestrelActions(tile->HestrelTileType());
    }
}

// Null means that the player has no bank or no bonus action. A missing tile or missing chains give
// the action with an empty event list instead. The action is shared between calls, so take its
// event before asking for another tile.
HandleHestrelBonusPlayerAction* HestrelsUtils::GetTradeHestrelBonusForPlayer(IActionContext& service,
                                                                             EHestrelType tileType, int player)
{
    PlayerActionBank* bank = BankOf(service, player);
    HandleHestrelBonusPlayerAction* bonus =
        bank ? bank->GetSpecificPlayerAction<HandleHestrelBonusPlayerAction>() : nullptr;
    if (!bonus) return nullptr;
    // A fresh event: the one handed out before may be part of a trade already chosen (the trade plays it as its
    // own), and filling it again would give that trade another tile's bonuses.
    bonus->ResetActionEvent(false);
    GameActionEventPtr event = bonus->GetActionEvent();
    // The list must be set before the loop, which appends through it; it also leaves a valid empty
    // list on the early return below.
    event->SubActionEvents = std::vector<GameActionEventPtr>{};
    QV_HestrelsTile* tile = GetTile(service, tileType);
    const std::vector<PlayerAction*>* chains = bank->GetBonuses(tileType);
    if (!tile || !chains) return bonus;
    const int owned = tile->CountOwnedHestrelsByPlayerID(player);
    // Bounded by both the markers owned and the chains registered: 2 markers and 3 chains give the
    // first 2 chains.
    for (int i = 0; i < owned && i < static_cast<int>(chains->size()); ++i) {
        PlayerAction* chain = (*chains)[static_cast<std::size_t>(i)];
        // The chain's event is renewed for the same reason as the bonus action's own; otherwise
        // two trades could share one event.
        chain->ResetActionEvent(true);
        event->SubActionEvents->push_back(chain->GetActionEvent());
    }
    return bonus;
}

// Gathers the chains of all tiles into one flat list. One marker on one tile and two on another
// give three events, provided enough chains are registered.
HandleHestrelBonusPlayerAction* HestrelsUtils::GetAllHestrelBonusForPlayer(IActionContext& service, int player)
{
    PlayerActionBank* bank = BankOf(service, player);
    HandleHestrelBonusPlayerAction* bonus =
        bank ? bank->GetSpecificPlayerAction<HandleHestrelBonusPlayerAction>() : nullptr;
    if (!bonus) return nullptr;
    bonus->ResetActionEvent(false);  // as above: an event handed out before stays as it was
    GameActionEventPtr event = bonus->GetActionEvent();
    event->SubActionEvents = std::vector<GameActionEventPtr>{};
    QV_GameData* data = service.GetGameData();
    if (!data || !data->HestrelsTiles) return bonus;
    for (const auto& tile : *data->HestrelsTiles) {
        const int owned = tile->CountOwnedHestrelsByPlayerID(player);
        // With no marker on the tile, the bank is not asked and the tile adds nothing.
        const std::vector<PlayerAction*>* chains = owned > 0 ? bank->GetBonuses(tile->HestrelTileType()) : nullptr;
        if (!chains) continue;
        for (int i = 0; i < owned && i < static_cast<int>(chains->size()); ++i) {
            PlayerAction* chain = (*chains)[static_cast<std::size_t>(i)];
            chain->ResetActionEvent(true);
            event->SubActionEvents->push_back(chain->GetActionEvent());
        }
    }
    return bonus;
}

// Reports nothing for tutorials, AI players, other devices' players or a reload, so rebuilding a
// saved game does not report its trades and builds again. The level passed on is the tile's level
// at the time of the call.
void HestrelsUtils::ManageAchievements(const QV_HestrelsTile& tile, IActionContext& service, int player, bool isTrade)
{
    if (service.IsTutorialActive() || service.IsPlayerAI(player) || !service.HasRunningGame()) return;
    if (player != service.GetUserAllowedToPlayLocalID() || service.IsReloadingGame()) return;
    const ActionViews& views = service.Views();
    if (views.HestrelAchievements) views.HestrelAchievements(tile.HestrelTileType(), tile.CurrentLevel(), isTrade);
}

// Without a page this returns and onSelected is not called, so a caller that has to go on must
// handle that case itself.
void HestrelsUtils::StartTradeBoardFlow(IActionContext& service, int player, bool alreadyPaid,
                                        IHestrelsBoardPage::Selection onSelected, bool blockBack)
{
    IHestrelsBoardPage* page = service.Views().HestrelsBoardPage;
    if (!page) return;
    QV_GameData* data = service.GetGameData();
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(player) : nullptr;
    // The passive value is the highest number of extra track steps offered; a player without a
    // board or passive values gets 0.
    const int steps = board && board->PassiveValues ? board->PassiveValues->IncreasedLevelBeforeTrade : 0;
    page->ShowTradeSelection(player, alreadyPaid, steps, std::move(onSelected), blockBack);
}

// A fixed list: a tile type not named here returns false, so a new tile that needs separate turns
// must be added.
bool HestrelsUtils::GivesOtherOwnersOwnTurn(EHestrelType tile)
{
    return tile == EHestrelType::Dovidudud || tile == EHestrelType::Nyssal || tile == EHestrelType::Harvek;
}
