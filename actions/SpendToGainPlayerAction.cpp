/*
 * Builds an action whose children carry out a payment followed by its gains. Both Init overloads
 * feed one template helper, which turns each definition into a child and appends it in list order,
 * so the spending list has to be added before the resulting one. The action's own event handler
 * changes nothing and just calls back, so the effects come from the children.
 */
#include "actions/SpendToGainPlayerAction.h"

#include "actions/ActionContext.h"
#include "foundation/PoolManager.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"

template <typename List>
void SpendToGainPlayerAction::AddChildren(const PlayerActionCreationArgs& args, const List& definitions,
                                          bool makeMandatory)
{
    for (const auto& definition : definitions) {
        if (!definition) continue;
        PlayerAction* child = definition->CreatePlayerAction(args);
        if (!child) continue;
        if (makeMandatory) child->IsMandatory = true;
        AddChildAction(child);
    }
}

void SpendToGainPlayerAction::Init(const PlayerActionCreationArgs& args, const CardActionList& spendingActions,
                                   const CardActionList& resultingActions, bool isVOTRA)
{
    PlayerAction::Init(args);
    m_IsVOTRA = isVOTRA;
    AddChildren(args, spendingActions, true);
    AddChildren(args, resultingActions, false);
}

void SpendToGainPlayerAction::Init(const PlayerActionCreationArgs& args, const CardEffectList& spendingEffects,
                                   const CardEffectList& resultingEffects)
{
    PlayerAction::Init(args);
    m_IsVOTRA = false;
    AddChildren(args, spendingEffects, true);
    AddChildren(args, resultingEffects, false);
}

void SpendToGainPlayerAction::Reset()
{
    PlayerAction::Reset();
    m_IsVOTRA = false;
}

// An ordinary spend-to-gain gets no extra condition here. With the flag set, a missing service,
// game data or board makes the action unplayable.
bool SpendToGainPlayerAction::EvaluateCanPlayActionSpecific()
{
    if (!m_IsVOTRA) return true;
    // The corporation's action waits for a rating rise in the current generation.
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(OwnerPlayerID()) : nullptr;
    // A rise recorded in generation 4 allows the action in generation 4 only; in generation 5 it
    // needs a new rise.
    return board && board->LastVovavedavuroRatingGenerationIncrease == data->GenerationLevel;
}

void SpendToGainPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        SpendToGainAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            // This cast relies on the registration name: definitions of that class alone may reach
            // the lambda.
            auto& spend = static_cast<SpendToGainAction&>(definition);
            auto* action = Orvo::PoolManager::Acquire<SpendToGainPlayerAction>();
            action->Init(args, spend.SpendingActions, spend.ResultingActions, spend.IsVOTRA);
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}
