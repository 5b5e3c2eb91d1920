/*
 * Sets a temporary card-price or global-parameter allowance in the player's passive values when
 * its event is handled; ActionCostEvaluator then takes the card allowance off prices. The event
 * carries both type and amount, so handling does not depend on this object's own fields. For the
 * AI, the action is worth the best single action the allowance could help, found by walking the
 * action bank or the hand, times the actions left in the turn.
 */
#include "actions/AddTemporaryDiscountPlayerAction.h"

#include <algorithm>

#include "actions/ActionContext.h"
#include "actions/PlayerActionBank.h"
#include "foundation/PoolManager.h"
#include "model/IGameModelContext.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"

void AddTemporaryDiscountPlayerAction::Init(const PlayerActionCreationArgs& args, ETemporaryDiscountType type,
                                            int amount)
{
    PlayerAction::Init(args);
    m_TemporaryDiscountType = type;
    m_Amount = amount;
}

void AddTemporaryDiscountPlayerAction::Reset()
{
    m_TemporaryDiscountType = ETemporaryDiscountType::Card;
    m_Amount = 0;
    PlayerAction::Reset();
}

GameActionEventPtr AddTemporaryDiscountPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::AddTemporaryDiscount);
    event->Quantity = m_Amount;
    // Stored as a plain integer; HandleGameActionEvent casts it back to the enum, so the enum's
    // values must mean the same on both sides.
    event->TemporaryDiscountType = static_cast<std::int32_t>(m_TemporaryDiscountType);
    return event;
}

void AddTemporaryDiscountPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event,
                                                             PlayerActionCallback callback)
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    QV_PassiveValues* passive = board ? board->PassiveValues.get() : nullptr;
    if (passive) {
        // A new allowance replaces the earlier one.
        switch (static_cast<ETemporaryDiscountType>(event->TemporaryDiscountType)) {
        case ETemporaryDiscountType::GlobalParameter:
            // Assigned, not added: an allowance of 3 handled after one of 5 leaves 3, and a
            // quantity of 0 clears it.
            passive->TemporaryGlobalParameterDiscount = event->Quantity;
            break;
        case ETemporaryDiscountType::Card: passive->TemporaryCardDiscount = event->Quantity; break;
        }
    }
    // Runs even when no board or passive values were found, so play goes on although nothing was
    // set.
    callback();
}

float AddTemporaryDiscountPlayerAction::EvaluateAIValueSpecific()
{
    const IQV_GameSettings* settings = m_Service ? m_Service->GetGameSettings() : nullptr;
    const int current = settings ? settings->GetCurrentPlayerLocalId() : OwnerPlayerID();
    // The count is read for the settings' current player, and for the owner only when there are no
    // settings. Without a service it is 0, which makes the whole value 0.
    const int actionsLeft = m_Service ? m_Service->GetNbActionLeft(current) : 0;
    float best = 0.0f;
    switch (m_TemporaryDiscountType) {
    case ETemporaryDiscountType::Card: best = BestCardAllowanceValue(); break;
    case ETemporaryDiscountType::GlobalParameter: best = BestRequirementAllowanceValue(); break;
    }
    // A best action worth 4 with 2 actions left gives 8.
    return best * static_cast<float>(actionsLeft);
}

// The best own value among the owner's other available actions. The walk marks what it values (itself too) and
// clears only its own marks, so walks nested through other allowances never value an action twice.
float AddTemporaryDiscountPlayerAction::BestCardAllowanceValue()
{
    QV_PlayerBoardData* board = PlayerBoardData();
    auto* bank = board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
    if (!bank) return 0.0f;
    float best = 0.0f;
    // An outer walk may already have marked this action, so the earlier mark is saved and put back
    // at the end instead of simply being cleared.
    const bool wasMarked = AIEvaluated;
    AIEvaluated = true;
    std::vector<PlayerAction*> marked;
    // The loop runs over a copy, so it stays valid even if valuing an action changes the bank's
    // list.
    const std::vector<PlayerAction*> available = bank->AvailableActions;
    for (PlayerAction* action : available) {
        // The ID test also skips another object that stands for this same action; marked actions
        // are already being valued further up.
        if (action == this || action->GetActionID() == GetActionID() || action->AIEvaluated) continue;
        action->AIEvaluated = true;
        marked.push_back(action);
        // The search starts from 0, so actions with a negative value never lower the result.
        best = std::max(best, action->EvaluateOwnAIValue());
    }
    for (PlayerAction* action : marked) action->AIEvaluated = false;
    AIEvaluated = wasMarked;
    return best;
}

// The best value of a card in hand whose global-parameter requirement the allowance turns from unmet to met.
float AddTemporaryDiscountPlayerAction::BestRequirementAllowanceValue()
{
    QV_PlayerBoardData* board = PlayerBoardData();
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    if (!board || !dataSet || !board->PassiveValues) return 0.0f;
    const IQV_GameSettings* settings = m_Service->GetGameSettings();
    const int current = settings ? settings->GetCurrentPlayerLocalId() : OwnerPlayerID();
    float best = 0.0f;
    const std::vector<int> hand = board->HandCards;
    for (int cardId : hand) {
        // Only the main card set is searched; a hand card it does not know is passed over.
        const QV_ProjectCardData* card = dataSet->Cards.GetCardById(cardId);
        if (!card) continue;
        for (const auto& requirement : card->Requirements) {
            if (!requirement || requirement->RequirementType != ECardRequirement::GlobalParameterValue) continue;
            // A requirement that is already met gains nothing from the allowance, so it adds no
            // value here.
            if (requirement->CanFulfillRequirement(*m_Service, OwnerPlayerID())) continue;
            // Tries the allowance on the real passive values and takes the same amount off
            // straight after the check. With 1 already set and an amount of 2, the requirement is
            // tested at 3 and the field returns to 1. No exit may be placed between the two
            // changes, or the trial amount would remain on the board.
            board->PassiveValues->TemporaryGlobalParameterDiscount += m_Amount;
            const bool metWithAllowance = requirement->CanFulfillRequirement(*m_Service, OwnerPlayerID());
            board->PassiveValues->TemporaryGlobalParameterDiscount -= m_Amount;
            if (!metWithAllowance) continue;
            for (const auto& component : card->Actions) {
                if (!component) continue;
                PlayerAction* action =
                    component->CreatePlayerAction(PlayerActionCreationArgs{current, cardId, m_Service});
                if (!action) continue;
                // The trial allowance has been withdrawn by now, so the action is valued under the
                // player's ordinary discounts.
                best = std::max(best, action->EvaluateOwnAIValue());
                // The action was created only to be valued and is not banked here, so this loop
                // must hand it back to the pool.
                Orvo::PoolManager::ReleaseAbstract(action);
            }
        }
    }
    return best;
}

void AddTemporaryDiscountPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        AddTemporaryDiscountAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            // The cast holds because the factory is registered under AddTemporaryDiscountAction's
            // class name.
            auto& discount = static_cast<AddTemporaryDiscountAction&>(definition);
            auto* action = Orvo::PoolManager::Acquire<AddTemporaryDiscountPlayerAction>();
            action->Init(args, discount.DiscountType, discount.Value);
            // Init does not take the priority, so it is copied from the definition separately.
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}
