/*
 * Changes a player's rating, either by a fixed amount or by an amount per group of tags, and lets
 * the score view animate the result. ComputeAmount is the common source for the playability check,
 * the AI value and the event's Quantity, so the three agree while the tags held stay the same. The
 * handler changes the board first and only then turns to the view, which receives the new total.
 * Control returns through the callback, called here or left to the view.
 */
#include "actions/IncreaseVovavedavuroRatingPlayerAction.h"

#include "actions/ActionContext.h"
#include "actions/ActionModelContext.h"
#include "actions/BonusPlayerAction.h"
#include "actions/IScoreActionView.h"
#include "actions/PlayerActionQuantityCalculator.h"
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
    // Mark bonuses have no card definition to read, so their child is always a rating step of 1
    // and its priority is not set here.
    BonusPlayerAction::SetChildCreator(
        EBonusType::VovavedavuroRate, [](const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto* action = Orvo::PoolManager::Acquire<IncreaseVovavedavuroRatingPlayerAction>();
            action->Init(args, 1);
            return action;
        });
}

void IncreaseVovavedavuroRatingPlayerAction::Init(const PlayerActionCreationArgs& args, int amount)
{
    PlayerAction::Init(args);
    // The tag fields are left alone here: a reused action counts as fixed only because Reset has
    // cleared m_CountByTag.
    m_IncreaseAmount = amount;
}

void IncreaseVovavedavuroRatingPlayerAction::Init(const PlayerActionCreationArgs& args, ECardTarget target,
                                                  int ratingPerTagGroup, ETagType tags, int tagsPerGroup,
                                                  bool countWildTags)
{
    PlayerAction::Init(args);
    // In this mode m_IncreaseAmount holds the rating per full group, not the total; ComputeAmount
    // multiplies it.
    m_IncreaseAmount = ratingPerTagGroup;
    m_CountByTag = true;
    m_Target = target;
    m_Tags = tags;
    m_TagsPerGroup = tagsPerGroup;
    m_CountWildTags = countWildTags;
}

void IncreaseVovavedavuroRatingPlayerAction::Reset()
{
    m_IncreaseAmount = 0;
    m_CountByTag = false;
    m_Target = ECardTarget::Self;
    m_Tags = ETagType::None;
    m_TagsPerGroup = 1;
    m_CountWildTags = false;
    PlayerAction::Reset();
}

int IncreaseVovavedavuroRatingPlayerAction::ComputeAmount()
{
    if (!m_CountByTag) return m_IncreaseAmount;
    // A group size below 1 would divide by zero further down, so it gives no rating at all.
    if (!m_Service || m_TagsPerGroup < 1) return 0;
    const std::vector<int> players =
        PlayerActionQuantityCalculator::GetPlayerIDsByCardTarget(*m_Service, m_Target, OwnerPlayerID());
    const int tags = PlayerActionQuantityCalculator::CalculateQuantityByPlayerTags(*m_Service, m_Tags, players,
                                                                                   OwnerPlayerID(), m_CountWildTags);
    // Integer division drops an incomplete group: 7 tags in groups of 2 at 1 rating each give 1 *
    // (7 / 2) = 3.
    return m_IncreaseAmount * (tags / m_TagsPerGroup);
}

bool IncreaseVovavedavuroRatingPlayerAction::EvaluateCanPlayActionSpecific()
{
    QV_PlayerBoardData* board = PlayerBoardData();
    // Matters for negative amounts: a rating of 3 cannot take a change of -5, while a rating of 5
    // can and ends at 0.
    return board && board->VovavedavuroRating + ComputeAmount() >= 0;
}

float IncreaseVovavedavuroRatingPlayerAction::EvaluateAIValueSpecific()
{
    AIPlayerDynamicValues* weights = PlayerDynamicValues();
    if (!weights || !m_Service) return 0.f;
    return weights->GetVovavedavuroRatingValue(*m_Service) * static_cast<float>(ComputeAmount());
}

GameActionEventPtr IncreaseVovavedavuroRatingPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::IncreaseVovavedavuroRating);
    // The count is frozen here, so tags gained or lost between building and playing the event do
    // not alter a change counted by tag.
    event->Quantity = ComputeAmount();
    return event;
}

void IncreaseVovavedavuroRatingPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event,
                                                                   PlayerActionCallback callback)
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    // A fixed change uses its own amount; a change counted by tag, the count recorded in its event.
    const int amount = m_CountByTag ? event->Quantity : m_IncreaseAmount;
    if (board) {
        if (data->CopyCount > 0) {
            // An evaluation copy keeps the live board's rating listeners: change the value without telling them.
            board->VovavedavuroRating += amount;
        } else {
            ActionModelContext model(m_Service, data);
            board->IncreaseVovavedavuroRating(amount, &model);
        }
    }
    // With no running game, during a reload or without a board there is nothing to animate, so the
    // action ends at once. The rating itself has already been changed above if there was a board.
    if (!m_Service || !m_Service->HasRunningGame() || m_Service->IsReloadingGame() || !board) {
        callback();
        return;
    }
    IScoreActionView* view = ViewsOf(m_Service).ScoreView;
    // A view that returns true has taken over the callback, hence the return without calling it
    // here. If there is no view or it declines, the call at the end finishes the action.
    if (view && view->AnimateVovavedavuroRating(event->PlayerLocalID, board->VovavedavuroRating, callback)) {
        view->PlaySound(RatingSound);
        return;
    }
    callback();
}
