/*
 * Carries a trade with a Hestrel tile from the choice to its effects. A user's choice arrives
 * through the board page and the AI's through its value estimate; both go through
 * SetupSubActionEvent, which writes the tile, the trade level and the follow-up events into this
 * action's event. The payment travels in the same event as ResourcesToSpend. When the event is
 * played, HandleGameActionEvent checks that payment first and then updates the tile, a trade fleet
 * and the payer's stock.
 */
#include "actions/TradeWithHestrelPlayerAction.h"

#include <algorithm>
#include <limits>
#include <string>

#include "actions/ActionContext.h"
#include "actions/HandleHestrelBonusPlayerAction.h"
#include "actions/HestrelsUtils.h"
#include "actions/IScoreActionView.h"
#include "actions/PlayerActionBank.h"
#include "actions/RecordedPayment.h"
#include "actions/HestrelTradeCosts.h"
#include "foundation/Format.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardAction.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PassiveValues.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

using Orvo::Format;

namespace {
// Gives the trade its own event object, so the bonus action's own event is not shared with it.
GameActionEventPtr CopyOfEvent(const GameActionEventPtr& event)
{
    return std::static_pointer_cast<GameActionEvent>(event->CreateCopy());
}
}  // namespace

void TradeWithHestrelPlayerAction::RegisterFactories()
{
    // The unchecked cast of the definition holds because the factory is registered under that
    // class's own name.
    CardComponentFactories::RegisterPlayerAction(
        TradeWithHestrelAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto* action = Orvo::PoolManager::Acquire<TradeWithHestrelPlayerAction>();
            action->Init(args, static_cast<TradeWithHestrelAction&>(definition));
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}

void TradeWithHestrelPlayerAction::Init(const PlayerActionCreationArgs& args, const TradeWithHestrelAction& definition)
{
    PlayerAction::Init(args);
    m_AlreadyPaidFor = definition.AlreadyPaidFor;
}

// Instances come from a pool, so a flag left set would make a later trade by the same object free.
void TradeWithHestrelPlayerAction::Reset()
{
    m_AlreadyPaidFor = false;
    PlayerAction::Reset();
}

// One tradable tile is enough; without game data or a tile list the answer is no.
bool TradeWithHestrelPlayerAction::EvaluateCanPlayActionSpecific()
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    if (!data || !data->HestrelsTiles) return false;
    for (const auto& tile : *data->HestrelsTiles)
        if (HestrelsUtils::CanPlayerTradeWithHestrel(*m_Service, *tile, m_OwnerPlayerID, m_AlreadyPaidFor)) return true;
    return false;
}

GameActionEventPtr TradeWithHestrelPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::TradeWithHestrel);
    event->IsCardFree = m_AlreadyPaidFor;
    return event;
}

// The chosen tile type, stored as the single entry of ChosenCards, is what makes an event
// complete; SetupSubActionEvent writes it.
bool TradeWithHestrelPlayerAction::RequireInputToCompleteAction(const GameActionEvent& event)
{
    return !event.ChosenCards || event.ChosenCards->empty();
}

// Fills the event for one tile. The sub-events are ordered: trade income, the current player's
// bonus, then the other owners' bonuses. If the tile or the game data is missing, the choice is
// still recorded but the sub-event list stays empty and the level is not set.
void TradeWithHestrelPlayerAction::SetupSubActionEvent(EHestrelType tileType, int extraSteps)
{
    GameActionEventPtr event = GetActionEvent();
    QV_HestrelsTile* tile = m_Service ? HestrelsUtils::GetTile(*m_Service, tileType) : nullptr;
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    event->ChosenCards = std::vector<std::int32_t>{static_cast<std::int32_t>(tileType)};
    event->SubActionEvents = std::vector<GameActionEventPtr>{};
    if (!tile || !data) return;
    // The traded level is capped: level 2 with 1 extra step gives 3, while a sum above MAX_LEVEL
    // gives MAX_LEVEL. The income action is looked up with this capped level, so it has to be set
    // first.
    event->Quantity = std::min(tile->CurrentLevel() + extraSteps, QV_HestrelsTile::MAX_LEVEL);
    QV_PlayerBoardData* board = data->GetPlayerBoardData(m_OwnerPlayerID);
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    if (PlayerAction* income = bank ? bank->GetTradeIncomeAction(tileType, event->Quantity) : nullptr) {
        // The income action's own event goes into the list, unlike the bonuses, which are copied.
        income->ResetActionEvent(true);
        event->SubActionEvents->push_back(income->GetActionEvent());
    }
    const int current = m_Service->GetCurrentPlayerLocalId();
    if (HandleHestrelBonusPlayerAction* bonus =
            HestrelsUtils::GetTradeHestrelBonusForPlayer(*m_Service, tileType, current))
        event->SubActionEvents->push_back(CopyOfEvent(bonus->GetActionEvent()));
    // For tiles that give the other owners a turn of their own, their bonuses are left out of this
    // event. Otherwise one bonus is looked up per entry in the owner list, skipping the current
    // player, who was handled above: with owners 1 and 2 and current player 1, this loop adds a
    // bonus for 2 alone.
    if (!HestrelsUtils::GivesOtherOwnersOwnTurn(tileType))
        for (int owner : tile->GetHestrelOwnersIds()) {
            if (owner == current) continue;
            if (HandleHestrelBonusPlayerAction* bonus =
                    HestrelsUtils::GetTradeHestrelBonusForPlayer(*m_Service, tileType, owner))
                event->SubActionEvents->push_back(CopyOfEvent(bonus->GetActionEvent()));
        }
    // Each bonus action plays its copy as its own event: a card it picks by itself at play time (the only one
    // that holds its resource) is written into the event played.
    RecursiveForceSetActionEvent(event);
}

// Returns false when there is no board page to ask on, and then the callback is not stored. The
// callback has to be stored before the flow starts, because the selection handler ends by
// consuming it. That handler captures this action, which must therefore stay alive until the flow
// is over.
bool TradeWithHestrelPlayerAction::AskUserForInput(PlayerActionCallback callback)
{
    if (!m_Service || !ViewsOf(m_Service).HestrelsBoardPage) return false;
    SetEndOfPlayCallback(std::move(callback));
    HestrelsUtils::StartTradeBoardFlow(
        *m_Service, m_OwnerPlayerID, m_AlreadyPaidFor,
        [this](const std::vector<EHestrelType>& tiles, int extraSteps) { OnHestrelSelected(tiles, extraSteps); }, true);
    return true;
}

void TradeWithHestrelPlayerAction::OnHestrelSelected(const std::vector<EHestrelType>& tiles, int extraSteps)
{
    // An empty selection changes nothing and leaves the stored callback waiting.
    if (tiles.empty()) return;
    // The event must be complete before the payment page opens, since the page is given that same
    // event. If several tiles are passed, the first one is traded with.
    SetupSubActionEvent(tiles.front(), extraSteps);
    if (IHestrelsBoardPage* page = ViewsOf(m_Service).HestrelsBoardPage) {
        page->ShowTradePayment(GetActionEvent(), [this] { OnTradePaymentDone(); });
    } else {
        OnTradePaymentDone();
    }
}

void TradeWithHestrelPlayerAction::OnTradePaymentDone()
{
    // The page is looked up again because this is also reached directly when there is none.
    if (IHestrelsBoardPage* page = ViewsOf(m_Service).HestrelsBoardPage) page->PopZoomedHestrels();
    ConsumeEndOfPlayCallback();
}

void TradeWithHestrelPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    // An event without a chosen tile completes at once and changes nothing; the callback still
    // runs so that play goes on.
    if (!event->ChosenCards || event->ChosenCards->empty() || !m_Service) {
        callback();
        return;
    }
    const auto tileType = static_cast<EHestrelType>(event->ChosenCards->front());
    QV_HestrelsTile* tile = HestrelsUtils::GetTile(*m_Service, tileType);
    QV_GameData* data = m_Service->GetGameData();
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    // This comes before the first change to the game, so a refused trade leaves the tile, the
    // fleets and the stock as they were. The callback still runs, so a refusal does not hold up
    // play.
    if (const std::string refusal = TradePaymentRefusal(*event); !refusal.empty()) {
        RecordedPayment::Refuse(m_Service, data && data->CopyCount == 0, event->PlayerLocalID,
                                "the trade with Hestrel tile " + std::to_string(static_cast<int>(tileType)), refusal);
        RefuseEvent();
        callback();
        return;
    }
    if (tile) {
        // The event already holds the raised and capped level, so it is set as is and not added to
        // the current one.
        tile->SetLevel(event->Quantity);
        HestrelsUtils::ManageAchievements(*tile, *m_Service, m_OwnerPlayerID, true);
        tile->SetTradingPlayer(m_OwnerPlayerID);
    }
    const bool skip = ShouldSkipAnimation();
    IHestrelsBoardPage* page = ViewsOf(m_Service).HestrelsBoardPage;
    QV_PlayerBoardData* owner = PlayerBoardData();
    if (owner) {
        // One trade uses up one fleet, the first still available: false, true, true becomes false,
        // false, true. With none available the list is left alone.
        auto fleet = std::find(owner->m_TradeFleetsAvailable.begin(), owner->m_TradeFleetsAvailable.end(), true);
        if (fleet != owner->m_TradeFleetsAvailable.end()) *fleet = false;
    }
    // Changes are not shown while a game is being reloaded, although the stock is still reduced.
    const bool showChanges = m_Service->HasRunningGame() && !m_Service->IsReloadingGame();
    if (board && event->ResourcesToSpend) {
        for (const ResourceInformation& payment : *event->ResourcesToSpend) {
            // Zero and negative entries are skipped, so a payment can lower the stock but not
            // raise it.
            if (payment.Quantity <= 0) continue;
            auto* record = board->ResourceBank->GetResourceByType(static_cast<EResourceType>(payment.ResourceType));
            if (!record) continue;
            record->IncrementQuantityValue(-payment.Quantity);
            if (showChanges)
                if (IScoreActionView* view = ViewsOf(m_Service).ScoreView)
                    view->ShowResourceChange(event->PlayerLocalID, static_cast<EResourceType>(payment.ResourceType),
                                             -payment.Quantity);
        }
    }
    // Without an animation the callback runs here, after the game state has been updated.
    if (skip || !page) {
        if (page) {
            page->PopZoomedHestrels();
            page->PopHestrelsBoard();
        }
        callback();
        return;
    }
    page->PopZoomedHestrels();
    // The callback is moved into the animation call, so it must not be used in this method
    // afterwards.
    page->ShowTradeAnimation(m_OwnerPlayerID, tileType, std::move(callback));
}

// Returns an empty string when the payment is acceptable, otherwise the reason for the refusal.
// What the seat holds and whether it may use heat are checked even for a trade already paid for,
// because HandleGameActionEvent deducts whatever the event lists.
std::string TradeWithHestrelPlayerAction::TradePaymentRefusal(const GameActionEvent& event) const
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    const QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event.PlayerLocalID) : nullptr;
    if (!board || !dataSet) return "the seat has no board";
    // An event without a payment list is treated as paying nothing.
    const std::vector<ResourceInformation> spend = event.ResourcesToSpend.value_or(std::vector<ResourceInformation>{});
    if (std::string unheld = RecordedPayment::Unheld(*board, spend); !unheld.empty()) return unheld;
    const int heat = RecordedPayment::RecordedHeat(spend);
    const bool heatForMoney = board->PassiveValues && board->PassiveValues->CanPayWithHeat;
    if (heat > 0 && !heatForMoney) return Format("it pays {0} heat but the seat may not pay with heat", heat);
    // A trade paid by its card beforehand takes nothing; the event's own free flag is not trusted for that.
    if (m_AlreadyPaidFor) return {};
    // The discount of either reading the rules use: the number of trade discounts, or their sum.
    const QV_PlayerBoardData* current = data->GetPlayerBoardData(m_Service->GetCurrentPlayerLocalId());
    int discount = 0;
    // The larger discount counts, not the total: readings of 1 and 2 give 2. For the same reason
    // it does no harm when both seats are the same player.
    for (const QV_PlayerBoardData* seat : {board, current}) {
        if (!seat) continue;
        discount = std::max(discount, HestrelTradeCosts::TradeDiscountCount(seat));
        if (seat->PassiveValues)
            discount = std::max(discount, seat->PassiveValues->GetTotalDiscountOfType<QV_TradeDiscountValue>());
    }
    // A configured rate below 1 counts as 1, so heat is worth at least one unit of money each.
    const int rate = std::max(1, dataSet->ConversionDataSet.HeatToMegaCredit);
    // One cost covered in full is enough, and partial payments of different costs do not add up.
    // With a money cost of 9, a discount of 1 and a rate of 1, 5 money and 3 heat make 8 and pass.
    // A discount as large as the cost brings the required amount down to 0.
    for (const QV_ResourceConfig& cost : dataSet->BaseTradeCosts()) {
        int paid = 0;
        for (const ResourceInformation& entry : spend)
            if (static_cast<EResourceType>(entry.ResourceType) == cost.ResourceType &&
                entry.IsProdResource == cost.IsProduction)
                paid += entry.Quantity;
        if (cost.ResourceType == EResourceType::MegaCredit && !cost.IsProduction) paid += heat * rate;
        if (paid >= std::max(0, cost.Quantity - discount)) return {};
    }
    return "it pays none of the trade's costs";
}

// Scores the trades open to the AI and, as a side effect, writes the best one into the action's
// event, ready to be played. A result of -1 means that no trade was found or that data was
// missing.
float TradeWithHestrelPlayerAction::EvaluateAIValueSpecific()
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = PlayerBoardData();
    AIPlayerDynamicValues* w = PlayerDynamicValues();
    if (!data || !data->HestrelsTiles || !board || !w) return -1.f;
    const int steps = board->PassiveValues ? board->PassiveValues->IncreasedLevelBeforeTrade : 0;
    float best = -1.f;
    EHestrelType chosen = EHestrelType::Any;
    int chosenSteps = 0;
    for (const auto& tile : *data->HestrelsTiles) {
        // A tile that already has a trading player is out of the running.
        if (tile->PlayerTrading() > 0) continue;
        const int level = tile->CurrentLevel();
        const int owned = tile->CountOwnedHestrelsByPlayerID(m_OwnerPlayerID);
        // Each number of extra steps from 0 up to the player's allowance is tried, so an allowance
        // of 1 gives two candidates per tile.
        for (int m = 0; m <= steps; ++m) {
            QV_CardAction* income = HestrelsUtils::GetTradeActionOfHestrel(*m_Service, tile->HestrelTileType(), m);
            PlayerAction* action = income
                                       ? income->CreatePlayerAction(
                                             {m_OwnerPlayerID, -static_cast<int>(tile->HestrelTileType()), m_Service})
                                       : nullptr;
            if (!action) continue;
            const float v = action->GetAIValue();
            // The action was created just for this estimate; its value must be read before it goes
            // back to the pool.
            Orvo::PoolManager::ReleaseAbstract(action);
            // With income worth 12, level 2, one extra step, one owned Hestrel, an ownership
            // weight of 0.25 and a raw multiplier of 1, the score is 12 * (3 / 6 + 0.25) * 1 = 9.
            const float score =
                v *
                (static_cast<float>(level + m) / 6.f + w->TradeMultiplierPerHestrelOwned * static_cast<float>(owned)) *
                w->TradeRawMultiplier;
            // On equal scores the earlier tile and the smaller number of steps win.
            if (score > best) {
                best = score;
                chosen = tile->HestrelTileType();
                chosenSteps = m;
            }
        }
    }
    if (chosen != EHestrelType::Any) {
        SetupSubActionEvent(chosen, chosenSteps);
        RecursiveForceSetActionEvent(GetActionEvent());
    }
    return best;
}

// Picks the payment that is cheapest by the AI's own weights and records it in the event. When no
// cost can be met, the result is the largest float and no payment is added.
float TradeWithHestrelPlayerAction::EvaluateAICostSpecific()
{
    GameActionEventPtr event = GetActionEvent();
    // The list must exist before the payment is written at the end; the early returns leave it in
    // place too.
    if (!event->ResourcesToSpend) event->ResourcesToSpend.emplace();
    // A trade already paid for costs nothing and spends nothing.
    if (m_AlreadyPaidFor) return 0.f;
    QV_PlayerBoardData* board = PlayerBoardData();
    AIPlayerDynamicValues* w = PlayerDynamicValues();
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    if (!board || !w || !dataSet) return 0.f;
    const int discount =
        board->PassiveValues ? board->PassiveValues->GetTotalDiscountOfType<QV_TradeDiscountValue>() : 0;
    float lowest = std::numeric_limits<float>::max();
    const QV_ResourceConfig* option = nullptr;
    for (const QV_ResourceConfig& cost : dataSet->BaseTradeCosts()) {
        auto* record = board->ResourceBank->GetResourceByType(cost.ResourceType);
        // A production cost is measured against production and other costs against stock; a
        // resource without a record counts as 0.
        const int stock = record ? (cost.IsProduction ? record->ProductionQuantity : record->Quantity()) : 0;
        const int amount = cost.Quantity - discount;
        if (stock < amount) continue;
        // Costs are compared by weighted value, not by amount: 8 units weighted 1 are worth 8 and
        // beat 3 units weighted 3, worth 9.
        const float value = w->GetResourceValueByType(cost.ResourceType, false) * static_cast<float>(amount);
        if (value < lowest) {
            lowest = value;
            option = &cost;
        }
    }
    if (option)
        ResourcesHelperMethods::AddOrUpdate(*event->ResourcesToSpend, option->ResourceType, false,
                                            option->Quantity - discount);
    return lowest;
}
