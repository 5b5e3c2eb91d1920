/*
 * Runs the repeatable action of a card or corporation as a parent whose children come from the
 * component list given to Init. Availability is asked of the owner's blue-action tracker, and
 * handling an event writes the use back to that tracker. Handling then ends in
 * OnEndHandleGameActionEvent, either directly or after a card page has been shown, and that is
 * where the caller's callback runs.
 */
#include "actions/BlueCardPlayerAction.h"

#include "actions/ActionContext.h"
#include "actions/CardPagePresenter.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/QV_BlueActionsTracker.h"
#include "model/QV_CardData.h"
#include "model/QV_CardDataSet.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_Localization.h"
#include "model/QV_PlayerBoardData.h"

using Orvo::Format;
using Orvo::Log;

void BlueCardPlayerAction::TriggerOnBlueCardActionPlayed(IActionContext* context, int playerID, int cardID)
{
    if (context) context->Events().OnBlueCardActionPlayed.Raise(playerID, cardID);
}

void BlueCardPlayerAction::Init(const PlayerActionCreationArgs& args)
{
    PlayerAction::Init(args);
    // Without a service, data set or matching card, the component list ends up empty and no child
    // is created.
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    m_CardData = dataSet ? dataSet->Cards.GetCardById(args.CardId) : nullptr;
    m_CardActions = m_CardData ? m_CardData->Actions : CardActionList{};
    CreateSubActions(m_CardActions);
}

void BlueCardPlayerAction::Init(const PlayerActionCreationArgs& args, const CardActionList& cardActions)
{
    PlayerAction::Init(args);
    // The null card is what later makes SourceName use the corporation's name.
    m_CardData = nullptr;
    m_CardActions = cardActions;
    CreateSubActions(m_CardActions);
}

void BlueCardPlayerAction::CreateSubActions(const CardActionList& cardActions)
{
    const PlayerActionCreationArgs args{OwnerPlayerID(), CardID(), m_Service};
    for (const auto& component : cardActions) {
        // Unflagged components are skipped, and a flagged one may still yield no child: of three
        // components with one flagged, at most one child is added.
        if (!component || !component->IsBluePlayerAction) continue;
        if (PlayerAction* child = component->CreatePlayerAction(args)) AddChildAction(child);
    }
}

void BlueCardPlayerAction::Reset()
{
    m_CardData = nullptr;
    m_CardActions.clear();
    PlayerAction::Reset();
}

bool BlueCardPlayerAction::EvaluateCanPlayActionSpecific()
{
    QV_PlayerBoardData* board = PlayerBoardData();
    return board && board->BlueActionsTracker() && board->BlueActionsTracker()->CanPlayBlueCardAction(CardID());
}

bool BlueCardPlayerAction::IsReplayable() const
{
    // Not the plain opposite of EvaluateCanPlayActionSpecific: with no board or tracker, both
    // return false.
    QV_PlayerBoardData* board = PlayerBoardData();
    return board && board->BlueActionsTracker() && !board->BlueActionsTracker()->CanPlayBlueCardAction(CardID());
}

GameActionEventPtr BlueCardPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::BlueCard);
    // For a card ID of 0 or less, no card is written to the event; Animate checks Cards before
    // reading its first entry.
    if (CardID() > 0) event->Cards = std::vector<std::int32_t>{CardID()};
    return event;
}

void BlueCardPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    if (IsActionLogOn()) LogBlueAction("Played blue card action of card " + std::to_string(CardID()));
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(OwnerPlayerID()) : nullptr;
    // The use is recorded before the event is raised, so listeners that query the tracker already
    // see it.
    if (board && board->BlueActionsTracker())
        board->BlueActionsTracker()->PlayedBlueAction(event->PlayerLocalID, CardID(), event->IsReuse);
    TriggerOnBlueCardActionPlayed(m_Service, event->PlayerLocalID, CardID());
    // This test also guarantees Animate a non-null m_Service, which it dereferences without a
    // check of its own.
    if (m_Service && m_Service->HasRunningGame() && !m_Service->IsReloadingGame() &&
        !m_Service->SettingsSkipAnimation(event->PlayerLocalID)) {
        Animate(event, std::move(callback));
    } else {
        OnEndHandleGameActionEvent(std::move(callback));
    }
}

void BlueCardPlayerAction::Animate(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    const bool hasCard =
        dataSet && event->Cards && !event->Cards->empty() && dataSet->Cards.GetCardById(event->Cards->front());
    const bool opponent = event->PlayerLocalID != m_Service->GetUserAllowedToPlayLocalID();
    ICardPagePresenter* presenter = ViewsOf(m_Service).CardPages;
    // The local player's own use shows a page only in a replay. If the local ID is 1, an event
    // from player 2 shows the page, while one from player 1 in a live game goes straight to the
    // end.
    if (presenter && hasCard && (opponent || m_Service->IsReplay())) {
        // The closure keeps a raw this, so the action must outlive the page. It is mutable because
        // it moves its captured callback onward, which makes it good for one call.
        presenter->ShowOpponentCardPage(
            OwnerPlayerID(), CardID(), true, "",
            [this, callback = std::move(callback)]() mutable { OnEndHandleGameActionEvent(std::move(callback)); });
        // The callback now belongs to the closure; falling through would pass on a moved-from one
        // and end the action before the page is done.
        return;
    }
    OnEndHandleGameActionEvent(std::move(callback));
}

void BlueCardPlayerAction::OnEndHandleGameActionEvent(PlayerActionCallback callback)
{
    GameActionEventPtr own = GetActionEvent();
    TriggerOnBlueCardActionPlayed(m_Service, own ? own->PlayerLocalID : OwnerPlayerID(), CardID());
    callback();
}

float BlueCardPlayerAction::EvaluateAIValueSpecific()
{
    if (!CanPlayAction()) return 0.0f;
    float value = 0.0f;
    // Children worth 2.5 and 1.0 give 3.5; an action without children is worth 0.
    for (PlayerAction* child : m_ChildActions) value += child->GetAIValue();
    return value;
}

std::pair<std::string, std::string> BlueCardPlayerAction::SourceName() const
{
    if (m_CardData) return {QV_Localization::GetLocalizedText("Log/BlueAction"), m_CardData->GetLocalizedName(false)};
    // Stays empty if the board, the data set or the corporation's entry is missing, so the log
    // then shows the kind with no name.
    std::string corporation;
    QV_PlayerBoardData* board = PlayerBoardData();
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    if (board && dataSet && dataSet->CorporationDataSet)
        if (const QV_CorporationData* card = dataSet->CorporationDataSet->GetCardByType(board->Corporation))
            corporation = card->GetLocalizedName(false);
    return {QV_Localization::GetLocalizedText("Log/CorporationAction"), corporation};
}

std::string BlueCardPlayerAction::BlueActionName() const
{
    const auto [kind, name] = SourceName();
    // ID 7, kind K and name N give "(7) K : N".
    return Format("({0}) {1} : {2}", GetActionID(), kind, name);
}

std::string BlueCardPlayerAction::GetPlayerLogString(const GameActionEvent& /*event*/) const
{
    // The text comes from this action's state, not from the event, so ask for it before Reset
    // clears the card.
    const auto [kind, name] = SourceName();
    return kind + " - " + name;
}

void BlueCardPlayerAction::LogBlueAction(const std::string& message) const
{
    LogInfoAction(" :: Blue card action :" + message);
}
