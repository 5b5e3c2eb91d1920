/*
 * Lets a player claim a milestone: prices it, checks that it can be claimed, weighs it for the AI
 * and carries out the claim. Init fixes the price, which the affordability check, the AI cost and
 * the payment all use. The handler does not rely on the earlier playability check: it tests the
 * event against the action and the current data, and refuses it before anything is paid or marked.
 * An accepted claim pays, marks the milestone, notifies listeners in a live game and then plays
 * the score sequence, which ends the action.
 */
#include "actions/MilestonePlayerAction.h"

#include <bit>
#include <cstdint>

#include "actions/ActionContext.h"
#include "actions/ActionModelContext.h"
#include "actions/IScoreActionView.h"
#include "actions/RecordedPayment.h"
#include "actions/VictoryPointBank.h"
#include "foundation/EnumInfo.h"
#include "foundation/Format.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/AchievementHandler.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

using Orvo::Format;

namespace {
std::string MilestoneName(EMilestoneType milestone) { return Orvo::EnumInfo<EMilestoneType>::GetName(milestone); }
}  // namespace

void MilestonePlayerAction::Init(const PlayerActionCreationArgs& args, EMilestoneType milestone)
{
    PlayerAction::Init(args);
    m_MilestoneType = milestone;
    // Cleared before the early return below, so an action that finds no price table or milestone
    // data keeps a price of 0.
    m_MilestoneCost = 0;
    IPlayerLiveState* live = m_Service ? m_Service->GetLiveState() : nullptr;
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    const QV_AchievementDataInfo* info =
        dataSet && live ? dataSet->GetAchievementsDataInfo(live->GetBoardType()) : nullptr;
    if (!info || !data || !data->MilestonesData) return;
    // Fixed once: the banks are built before any claim, so every claim costs the first price.
    const int claimed = std::popcount(static_cast<std::uint32_t>(data->MilestonesData->PurchasedAchievements));
    // Once there are more claims than listed prices, the cost stays 0 rather than reading past the
    // end.
    if (claimed < static_cast<int>(info->MilestoneCosts.size()))
        m_MilestoneCost = info->MilestoneCosts[static_cast<std::size_t>(claimed)];
}

void MilestonePlayerAction::Reset()
{
    m_MilestoneCost = 0;
    m_MilestoneType = EMilestoneType::None;
    PlayerAction::Reset();
}

bool MilestonePlayerAction::AreRequirementsMetForPlayer(int playerId)
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    // This asks whether a claim is still open for anybody; whether this particular milestone is
    // taken is tested by EvaluateCanPlayActionSpecific and again by the handler.
    if (!data || !data->MilestonesData || data->MilestonesData->AvailableNumberOfAchievements() == 0) return false;
    QV_PlayerBoardData* owner = PlayerBoardData();
    if (!owner || !owner->CanPayCost(m_MilestoneCost, EResourceType::MegaCredit, nullptr)) return false;
    ActionModelContext context(m_Service, data);
    return AchievementHandler::HasRequirement(AchievementHandler::ActionTypeMilestone,
                                              static_cast<int>(m_MilestoneType), playerId, context);
}

bool MilestonePlayerAction::EvaluateCanPlayActionSpecific()
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    // Tested first because AreRequirementsMetForPlayer does not look at whether this milestone is
    // already claimed.
    if (!data || !data->MilestonesData || data->MilestonesData->IsAchievementPurchased(m_MilestoneType)) return false;
    return AreRequirementsMetForPlayer(m_OwnerPlayerID);
}

GameActionEventPtr MilestonePlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::Milestone);
    // The category and the type travel together in the event, and the handler and the log line
    // read the type back from here.
    event->Achievement = AchievementEventParam(static_cast<std::int32_t>(EAchievementCategory::Milestone),
                                               static_cast<std::int32_t>(m_MilestoneType));
    return event;
}

float MilestonePlayerAction::EvaluateAICostSpecific()
{
    AIPlayerDynamicValues* w = PlayerDynamicValues();
    // Without weights one unit of money counts as 1, so a price of 8 goes into the heat conversion
    // as 8.
    const float money = w ? w->GetResourceValueByType(EResourceType::MegaCredit, false) : 1.f;
    return EvaluateAIZiduzuHeatConversion(money * static_cast<float>(m_MilestoneCost));
}

float MilestonePlayerAction::EvaluateAIValueSpecific()
{
    AIPlayerDynamicValues* w = PlayerDynamicValues();
    IPlayerLiveState* live = m_Service ? m_Service->GetLiveState() : nullptr;
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    if (!w || !live || !data || !data->MilestonesData) return 0.f;
    const QV_GameDataSet* dataSet = m_Service->GetGameDataSet();
    const QV_AchievementDataInfo* info = dataSet ? dataSet->GetAchievementsDataInfo(live->GetBoardType()) : nullptr;
    const int available = data->MilestonesData->AvailableNumberOfAchievements();
    // The points are weighed like other points, and the urgency grows as claims run out: with 3
    // still available it adds 0, with 1 left it adds twice MilestonesPurchasedUrgency. A missing
    // table counts as 0 points.
    float value = w->VictoryPointValue * static_cast<float>(info ? info->MilestoneScoreValue : 0) +
                  w->MilestonesPurchasedUrgency * static_cast<float>(3 - available);
    if (live->GetAILevel(m_OwnerPlayerID) == EAILevel::Hard) {
        // A Hard AI hurries when others could take the milestone too.
        for (int id : live->GetPlayersLocalIDs())
            if (id != m_OwnerPlayerID && AreRequirementsMetForPlayer(id)) value += w->MilestoneCompetition + 1.f;
    }
    return value;
}

void MilestonePlayerAction::HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    // The event's milestone takes precedence so that it can be compared with the action's own
    // below; an event without one falls back to the action's.
    const EMilestoneType milestone =
        event->Achievement ? static_cast<EMilestoneType>(event->Achievement->AchievementType) : m_MilestoneType;
    LogInfoAction(Format("Unlock milestone {0}", MilestoneName(milestone)));
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    const bool live = data && data->CopyCount == 0;
    const std::string eventName = "the claim of milestone " + MilestoneName(milestone);
    if (!board || !data->MilestonesData) {
        // Every refusal marks the event as refused and still calls the callback, so whoever plays
        // the event is not left waiting.
        RefuseEvent();
        callback();
        return;
    }
    // The claim names its milestone: one this action does not stand for, or one already claimed, is not taken.
    if (milestone != m_MilestoneType || data->MilestonesData->IsAchievementPurchased(milestone)) {
        RecordedPayment::Refuse(m_Service, live, event->PlayerLocalID, eventName,
                                "it is not a milestone this action can claim");
        RefuseEvent();
        callback();
        return;
    }
    // Only works out the split between heat and money; nothing leaves the board until Take. An
    // event that records no resources to spend is priced with 0 heat.
    const RecordedPayment::HeatAndMoney payment = RecordedPayment::PriceWithHeat(
        *board, m_Service->GetGameDataSet(), m_MilestoneCost,
        event->ResourcesToSpend ? RecordedPayment::RecordedHeat(*event->ResourcesToSpend) : 0);
    if (!payment.Refusal.empty()) {
        RecordedPayment::Refuse(m_Service, live, event->PlayerLocalID, eventName, payment.Refusal);
        RefuseEvent();
        callback();
        return;
    }
    // Inactive without a running game or during a reload; the claim below is carried out all the
    // same, only the points display is left out.
    HudActionSequence sequence(ViewsOf(m_Service).ScoreView,
                               m_Service->HasRunningGame() && !m_Service->IsReloadingGame());
    // All refusals lie above this line, so a refused claim has neither cost anything nor marked
    // the milestone.
    RecordedPayment::Take(*board, payment, event->PlayerLocalID, sequence);
    if (data && data->MilestonesData) data->MilestonesData->PurchaseAchievement(milestone, event->PlayerLocalID);
    // Raised after the purchase is recorded, so listeners that look at the milestone data find it
    // claimed. Evaluation copies raise nothing, as their claims are not real ones.
    if (data && data->CopyCount == 0) m_Service->Events().OnMilestonePurchased.Raise(milestone, event->PlayerLocalID);
    // The claim scores: the points pulse on the claimer's tray with the rise sound, and the action ends with them.
    // The tray counts the points of the cards, which the claim leaves as they are.
    if (const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
        board && dataSet && sequence.IsActive())
        if (auto* points = dynamic_cast<VictoryPointBank*>(board->VictoryPointBank.get()))
            sequence.AppendVictoryPoints(event->PlayerLocalID, points->CalculateVictoryPoints(*data, *dataSet), true);
    // The callback is moved into the sequence, so it must not be used after this line.
    sequence.Play(std::move(callback));
}

std::string MilestonePlayerAction::MilestoneActionName() const
{
    return "(" + std::to_string(GetActionID()) + ") Milestone Action: " + MilestoneName(m_MilestoneType);
}

std::string MilestonePlayerAction::GetPlayerLogString(const GameActionEvent& event) const
{
    // Prefers the milestone recorded in the event, so the log names what was claimed even if this
    // action's own type differs.
    const EMilestoneType milestone =
        event.Achievement ? static_cast<EMilestoneType>(event.Achievement->AchievementType) : m_MilestoneType;
    ActionModelContext context(m_Service, m_Service ? m_Service->GetGameData() : nullptr);
    return AchievementUtility::GetMilestoneLocalizedName(milestone, &context) + " (" +
           AchievementUtility::GetMilestoneLogLocalizedName() + ")";
}
