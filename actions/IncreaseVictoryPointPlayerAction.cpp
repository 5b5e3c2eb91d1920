/*
 * Turns a card's fixed number of victory points into an action, the event that records it and its
 * effect on the player's bank. The registered factory draws the action from the pool and fills it
 * from the card's definition. The event carries the amount in Quantity, but the handler applies
 * the action's own m_IncreaseAmount. A live game goes through the bank's full increase, a copied
 * one only through the bank's counter.
 */
#include "actions/IncreaseVictoryPointPlayerAction.h"

#include "actions/ActionContext.h"
#include "actions/VictoryPointBank.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardEffect.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"

void IncreaseVictoryPointPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        IncreaseVictoryPointEffect::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto& rule = static_cast<IncreaseVictoryPointEffect&>(definition);
            auto* action = Orvo::PoolManager::Acquire<IncreaseVictoryPointPlayerAction>();
            action->Init(args, rule.Value);
            // Init receives only the arguments and the amount, so the priority is carried over
            // from the definition separately.
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}

void IncreaseVictoryPointPlayerAction::Init(const PlayerActionCreationArgs& args, int amount)
{
    PlayerAction::Init(args);
    m_IncreaseAmount = amount;
}

void IncreaseVictoryPointPlayerAction::Reset()
{
    m_IncreaseAmount = 0;
    PlayerAction::Reset();
}

float IncreaseVictoryPointPlayerAction::EvaluateAIValueSpecific()
{
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    // Linear in the amount: with a VictoryPointValue of 5, a gain of 2 weighs 10. Without weights
    // the gain counts as 0.
    return weights ? weights->VictoryPointValue * static_cast<float>(m_IncreaseAmount) : 0.f;
}

GameActionEventPtr IncreaseVictoryPointPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::IncreaseVictoryPoints);
    event->Quantity = m_IncreaseAmount;
    return event;
}

void IncreaseVictoryPointPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event,
                                                             PlayerActionCallback callback)
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    // A missing service, data or board, or a bank of another type, leaves this null: the gain is
    // then skipped, and the callback still runs.
    auto* bank = board ? dynamic_cast<VictoryPointBank*>(board->VictoryPointBank.get()) : nullptr;
    if (bank) {
        // The change notice goes to the live views only.
        const bool live = data->CopyCount == 0;
        if (live) {
            bank->IncreaseVictoryPoints(m_IncreaseAmount, data, m_Service->GetGameDataSet());
        } else {
            bank->VictoryPointsGained += m_IncreaseAmount;
        }
    }
    callback();
}
