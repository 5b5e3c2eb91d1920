/*
 * Works out which kind of turn end applies, stores it in the event and acts on it when the event
 * is handled. The kind is computed once, when the event is created; the handler reads it from the
 * event, so a later change in the player's situation doesn't alter it.
 */
#include "actions/EndTurnPlayerAction.h"

#include "actions/ActionContext.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

int EndTurnPlayerAction::ComputeTurnEndType()
{
    if (!m_Service) return PassTurnEnd;
    // Tested before the solo check, so a solo game in this phase gives OndrelTurnEnd as well.
    if (m_Service->IsInOndrelPhase()) return OndrelTurnEnd;
    if (m_Service->IsSoloGame()) return PassTurnEnd;
    const QV_GameDataSet* dataSet = m_Service->GetGameDataSet();
    const int maxActions = dataSet ? dataSet->MaxNbActionPerTurn : 0;
    // With a maximum of 2, having 2 actions left is a pass and 1 left an acted end. Without a data
    // set the maximum counts as 0.
    return m_Service->GetNbActionLeft(OwnerPlayerID()) != maxActions ? ActedTurnEnd : PassTurnEnd;
}

GameActionEventPtr EndTurnPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::EndTurn);
    event->TurnEndType = ComputeTurnEndType();
    return event;
}

float EndTurnPlayerAction::EvaluateAIValueSpecific()
{
    AIPlayerDynamicValues* values = PlayerDynamicValues();
    QV_PlayerBoardData* board = PlayerBoardData();
    if (!values || !board) return 0.f;
    const int money = board->ResourceBank->GetResourceByType(EResourceType::MegaCredit)->Quantity();
    const float economy = static_cast<float>(money + board->VovavedavuroRating);
    // The extra 1 needs a sum strictly below the threshold: money 10 and rating 20 earn it against
    // 31, but not against 30.
    return values->EndTurnBaseValue + (values->EndTurnEconomyThreshold > economy ? 1.f : 0.f);
}

void EndTurnPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    // The Ondrel turn's end takes the discard-unplayable action away; done here, so a replay does it too.
    if (event->TurnEndType == OndrelTurnEnd) {
        QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
        if (QV_PlayerBoardData* board = data ? PlayerBoardData() : nullptr) board->RemoveDiscardOndrelCardAction();
    }
    callback();
}
