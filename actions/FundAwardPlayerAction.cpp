/*
 * Holds one child action per award type of the map and lets the user or the AI settle on one. The
 * user's route runs through AskUserForInput, the page and OnAwardChosen, the AI's through the
 * value evaluation; both end in SetChosenAward, which writes the choice into this action's event.
 * That event then carries the chosen child's own event, while the handler here only calls back.
 */
#include "actions/FundAwardPlayerAction.h"

#include <limits>

#include "actions/ActionContext.h"
#include "actions/AwardPlayerAction.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/AchievementHandler.h"
#include "model/QV_CardAction.h"
#include "model/QV_GameBoardData.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/RandomGeneratorService.h"

using Orvo::Format;
using Orvo::Log;

void FundAwardPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        FundAwardAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto& fund = static_cast<FundAwardAction&>(definition);
            auto* action = Orvo::PoolManager::Acquire<FundAwardPlayerAction>();
            action->Init(args, fund.m_AwardCost);
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}

void FundAwardPlayerAction::Init(const PlayerActionCreationArgs& args, int price)
{
    PlayerAction::Init(args);
    m_AwardPrice = price;
    IPlayerLiveState* live = m_Service ? m_Service->GetLiveState() : nullptr;
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    // The board data decides the map if there is any; otherwise the live state is asked, and with
    // neither the type falls back to Oskarel.
    const EBoardType board = data && data->BoardData ? data->BoardData->BoardTypeAttribute()
                                                     : (live ? live->GetBoardType() : EBoardType::Oskarel);
    // Every award of the map, the expansion's included: the page offers the map's whole award panel.
    for (EAwardType award : AchievementUtility::AwardTypesByBoardType(board)) {
        auto* child = Orvo::PoolManager::Acquire<AwardPlayerAction>();
        // The child gets only the player, card and service of the args, plus its award and the
        // same price as this action.
        child->Init({args.PlayerId, args.CardId, args.Service}, award, price);
        child->IsMandatory = false;
        AddChildAction(child);
    }
}

void FundAwardPlayerAction::Reset()
{
    m_AwardPrice = 0;
    PlayerAction::Reset();
}

// Searches the children, so it can find an award only if Init created a child for it.
AwardPlayerAction* FundAwardPlayerAction::GetAwardAction(EAwardType award) const
{
    for (PlayerAction* child : m_ChildActions)
        if (auto* typed = dynamic_cast<AwardPlayerAction*>(child); typed && typed->AwardType() == award) return typed;
    Log::Fatal(Format("[{0}] - There is no Award of type {1}", "FundAwardPlayerAction",
                      Orvo::EnumInfo<EAwardType>::GetName(award)));
    return nullptr;
}

bool FundAwardPlayerAction::EvaluateCanPlayActionSpecific()
{
    QV_PlayerBoardData* board = PlayerBoardData();
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    // The player must be able to pay, at least one award must still be available and a child must
    // be playable. A missing board or missing awards data means no.
    if (!board || !board->CanPayCost(m_AwardPrice, EResourceType::MegaCredit, nullptr)) return false;
    if (!data || !data->AwardsData || data->AwardsData->AvailableNumberOfAchievements() < 1) return false;
    return CanPlayAnyChildAction();
}

GameActionEventPtr FundAwardPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::FundAward);
    event->Quantity = m_AwardPrice;
    return event;
}

void FundAwardPlayerAction::SetChosenAward(AwardPlayerAction& child)
{
    GameActionEventPtr event = GetActionEvent();
    event->Achievement = AchievementEventParam(static_cast<std::int32_t>(EAchievementCategory::Award),
                                               static_cast<std::int32_t>(child.AwardType()));
    event->TargetChildActionID = child.GetActionID();
    // Replaces the whole list, so an earlier choice never stays beside the new one. The target id
    // set above matters too: RequireInputToCompleteAction asks for input as long as it is -1.
    event->SubActionEvents = std::vector<GameActionEventPtr>{child.GetActionEvent()};
}

bool FundAwardPlayerAction::AskUserForInput(PlayerActionCallback callback)
{
    IFundAwardsPage* page = ViewsOf(m_Service).FundAwardsPage;
    // Returning false here leaves the callback neither stored nor called.
    if (!page) return false;
    SetEndOfPlayCallback(std::move(callback));
    GameActionEventPtr event = GetActionEvent();
    // Drops the sub-event of an earlier choice, for example one that an AI evaluation left in the
    // same event.
    if (event->SubActionEvents) event->SubActionEvents->clear();
    // The page receives a callback bound to this instance, so the action must not be reset or
    // reused while the page is open.
    page->Push(m_AwardPrice, [this](EAwardType award) { OnAwardChosen(award); });
    return true;
}

void FundAwardPlayerAction::OnAwardChosen(EAwardType award)
{
    if (IFundAwardsPage* page = ViewsOf(m_Service).FundAwardsPage) page->Pop();
    if (AwardPlayerAction* child = GetAwardAction(award)) SetChosenAward(*child);
    // Comes last, because the event must already hold the chosen award when play goes on.
    ConsumeEndOfPlayCallback();
}

float FundAwardPlayerAction::EvaluateAIValueSpecific()
{
    // Starting from the lowest float lets an award with a negative value win when nothing better
    // can be played.
    float best = std::numeric_limits<float>::lowest();
    std::vector<AwardPlayerAction*> tied;
    for (PlayerAction* child : m_ChildActions) {
        auto* award = dynamic_cast<AwardPlayerAction*>(child);
        if (!award || !award->CanPlayAction()) continue;
        const float value = award->GetAIValue();
        // A strictly better value empties the list before it joins: values 3, 5 and 5 leave just
        // the two fives tied.
        if (value > best) {
            best = value;
            tied.clear();
        }
        if (value == best) tied.push_back(award);
    }
    if (!tied.empty()) {
        std::size_t index = 0;
        RandomGeneratorService* random = m_Service ? m_Service->GetRandomService() : nullptr;
        // The draw stays below count - 1, so of two or more tied awards the last is never picked.
        if (m_Service && m_Service->HasRunningGame() && random)
            index = static_cast<std::size_t>(random->LocalRandom.Next(static_cast<int>(tied.size()) - 1));
        SetChosenAward(*tied[index]);
    }
    AIPlayerDynamicValues* w = PlayerDynamicValues();
    // The action is worth its best award plus one flat extra, not the sum of its awards.
    return best + (w ? w->AdditionalActionValue : 0.f);
}

void FundAwardPlayerAction::HandleGameActionEvent(const GameActionEventPtr& /*event*/, PlayerActionCallback callback)
{
    callback();
}
