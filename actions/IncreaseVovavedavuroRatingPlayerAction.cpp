#include "actions/IncreaseVovavedavuroRatingPlayerAction.h"

#include "actions/ActionContext.h"
#include "actions/ActionModelContext.h"
#include "actions/BonusPlayerAction.h"
#include "actions/IScoreActionView.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardAction.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"

void IncreaseVovavedavuroRatingPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        IncreaseVovavedavuroRatingAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto& rating = static_cast<IncreaseVovavedavuroRatingAction&>(definition);
            auto* action = Orvo::PoolManager::Acquire<IncreaseVovavedavuroRatingPlayerAction>();
            action->Init(args, rating.Value);
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
    BonusPlayerAction::SetChildCreator(EBonusType::VovavedavuroRate, [](const PlayerActionCreationArgs& args) -> PlayerAction* {
        auto* action = Orvo::PoolManager::Acquire<IncreaseVovavedavuroRatingPlayerAction>();
        action->Init(args, 1);
        return action;
    });
}

void IncreaseVovavedavuroRatingPlayerAction::Init(const PlayerActionCreationArgs& args, int amount)
{
    PlayerAction::Init(args);
    m_IncreaseAmount = amount;
}

void IncreaseVovavedavuroRatingPlayerAction::Reset()
{
    m_IncreaseAmount = 0;
    PlayerAction::Reset();
}

bool IncreaseVovavedavuroRatingPlayerAction::EvaluateCanPlayActionSpecific()
{
    QV_PlayerBoardData* board = PlayerBoardData();
    return board && board->VovavedavuroRating + m_IncreaseAmount >= 0;
}

float IncreaseVovavedavuroRatingPlayerAction::EvaluateAIValueSpecific()
{
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    if (!weights || !m_Service) return 0.f;
    return weights->GetVovavedavuroRatingValue(*m_Service) * static_cast<float>(m_IncreaseAmount);
}

GameActionEventPtr IncreaseVovavedavuroRatingPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::IncreaseVovavedavuroRating);
    event->Quantity = m_IncreaseAmount;
    return event;
}

void IncreaseVovavedavuroRatingPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    if (board) {
        if (data->CopyCount > 0) {
            // An evaluation copy keeps the live board's rating listeners: change the value without telling them.
            board->VovavedavuroRating += m_IncreaseAmount;
        } else {
            ActionModelContext model(m_Service, data);
            board->IncreaseVovavedavuroRating(m_IncreaseAmount, &model);
        }
    }
    if (!m_Service || !m_Service->HasRunningGame() || m_Service->IsReloadingGame() || !board) {
        callback();
        return;
    }
    IScoreActionView* view = IScoreActionView::Get();
    if (view && view->AnimateVovavedavuroRating(event->PlayerLocalID, board->VovavedavuroRating, callback)) {
        view->PlaySound(RatingSound);
        return;
    }
    callback();
}
