/*
 * Pays a player the bonuses owed for the player's Hestrel markers. The paying action does no work
 * when its own event is handled: beforehand it puts a copy of the player's bonus event under its
 * event as a sub-event, and the event player plays that next. The filling happens in the input
 * step for a human and in the evaluation for an AI, so both reach the play with the same tree.
 */
#include "actions/HandleHestrelBonusPlayerAction.h"

#include "actions/ActionContext.h"
#include "actions/HestrelsUtils.h"
#include "actions/PlayerActionBank.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardAction.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"

void HandleHestrelBonusPlayerAction::Init(const PlayerActionCreationArgs& args)
{
    PlayerAction::Init(args);
    IsSubAction = true;
}

void HandleHestrelBonusPlayerAction::HandleGameActionEvent(const GameActionEventPtr& /*event*/,
                                                           PlayerActionCallback callback)
{
    callback();
}

void GainAllHestrelsBonusesPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        GainAllHestrelsBonusesAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto* action = Orvo::PoolManager::Acquire<GainAllHestrelsBonusesPlayerAction>();
            action->Init(args);
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}

bool GainAllHestrelsBonusesPlayerAction::EvaluateCanPlayActionSpecific()
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    // With no marker there is nothing to pay, and the action cannot be played.
    return data && data->HestrelsTiles && data->HestrelsTiles->CountOwnedHestrelsByPlayerID(m_OwnerPlayerID) > 0;
}

void GainAllHestrelsBonusesPlayerAction::UpdateGameActionEvent()
{
    GameActionEventPtr event = GetActionEvent();
    // Starts from a fresh list, so a second call replaces the bonuses instead of doubling them.
    event->SubActionEvents = std::vector<GameActionEventPtr>{};
    if (!m_Service) return;
    // A copy is attached, so playing this tree leaves the bonus action's own event alone. With no
    // bonus action the list stays empty.
    if (HandleHestrelBonusPlayerAction* bonus = HestrelsUtils::GetAllHestrelBonusForPlayer(*m_Service, m_OwnerPlayerID))
        event->SubActionEvents->push_back(
            std::static_pointer_cast<GameActionEvent>(bonus->GetActionEvent()->CreateCopy()));
}

bool GainAllHestrelsBonusesPlayerAction::RequireInputToCompleteAction(const GameActionEvent& event)
{
    // Missing sub-events count as missing input; that is what makes the event player have them
    // filled in.
    return !event.SubActionEvents || event.SubActionEvents->empty();
}

bool GainAllHestrelsBonusesPlayerAction::AskUserForInput(PlayerActionCallback callback)
{
    // No page is shown. The event must be filled before the callback, which starts the play and
    // queues the sub-events it finds.
    UpdateGameActionEvent();
    callback();
    return true;
}

float GainAllHestrelsBonusesPlayerAction::EvaluateAIValueSpecific()
{
    // Done before the checks below, so the event is filled even when the value comes out as 0.
    UpdateGameActionEvent();
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = PlayerBoardData();
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    AIPlayerDynamicValues* w = PlayerDynamicValues();
    if (!data || !data->HestrelsTiles || !bank || !w) return 0.f;
    float sum = 0.f;
    int total = 0;
    for (const auto& tile : *data->HestrelsTiles) {
        const int owned = tile->CountOwnedHestrelsByPlayerID(m_OwnerPlayerID);
        total += owned;
        const std::vector<PlayerAction*>* chains = owned > 0 ? bank->GetBonuses(tile->HestrelTileType()) : nullptr;
        if (!chains) continue;
        // Stops at the shorter of the two counts: 3 markers with 2 chains add 2 values.
        for (int i = 0; i < owned && i < static_cast<int>(chains->size()); ++i)
            sum += (*chains)[static_cast<std::size_t>(i)]->GetAIValue();
    }
    // Scales the sum by the player's markers against the average: a sum of 10 with 3 markers and
    // an average of 2 gives 15. A zero average gives 0 instead of a division by zero.
    return w->AverageHestrelsPerPlayer != 0.f ? sum * (static_cast<float>(total) / w->AverageHestrelsPerPlayer) : 0.f;
}

void GainAllHestrelsBonusesPlayerAction::HandleGameActionEvent(const GameActionEventPtr& /*event*/,
                                                               PlayerActionCallback callback)
{
    callback();
}
