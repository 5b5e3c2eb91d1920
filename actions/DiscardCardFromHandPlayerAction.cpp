/*
 * Discards cards from the owner's hand and attaches the events of what the discard pays for. The
 * action event carries the whole decision: the card view or the AI estimate fills in the chosen
 * cards and sets its quantity to 1, and the handler later works from that event alone. Gains are
 * child actions built at initialisation, and a pick through the view adds their events when its
 * size matches the set amount. A forced discard needs the full amount, while a free one may stop
 * short of it.
 */
#include "actions/DiscardCardFromHandPlayerAction.h"

#include <algorithm>

#include "actions/ActionContext.h"
#include "actions/ActionModelContext.h"
#include "actions/ActionViews.h"
#include "actions/CardPlayerAction.h"
#include "actions/ICardActionViews.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/IGameModelContext.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"
#include "model/RandomGeneratorService.h"

using Orvo::Format;
using Orvo::Log;

void DiscardCardFromHandPlayerAction::Init(const PlayerActionCreationArgs& args, int amountToDiscard,
                                           bool forcedDiscard, const CardActionList& gainedActions, int actionPriority)
{
    // The gains become children of this action, created with the same arguments. A null
    // definition, or one that yields no action, adds no child and does not stop the others.
    PlayerAction::Init(args);
    m_ForcedDiscard = forcedDiscard;
    ActionPriority = actionPriority;
    m_AmountToDiscard = amountToDiscard;
    m_CardId = args.CardId;
    for (const auto& definition : gainedActions) {
        if (!definition) continue;
        if (PlayerAction* child = definition->CreatePlayerAction(args)) AddChildAction(child);
    }
}

// Instances come from a pool, so the fields return to their defaults here; otherwise the next user
// could inherit a forced flag or an amount.
void DiscardCardFromHandPlayerAction::Reset()
{
    m_ForcedDiscard = false;
    m_AmountToDiscard = 0;
    m_CardId = 0;
    PlayerAction::Reset();
}

std::vector<int> DiscardCardFromHandPlayerAction::CandidateCards() const
{
    std::vector<int> cards;
    QV_PlayerBoardData* board = PlayerBoardData();
    if (!board) return cards;
    bool ownSkipped = false;
    for (int card : board->HandCards) {
        // Just one copy of the action's own card is left out, so a second card with the same id
        // stays available. With own card 7, a hand of 7, 12, 7 gives 12, 7.
        if (card == m_CardId && !ownSkipped) {
            ownSkipped = true;
            continue;
        }
        cards.push_back(card);
    }
    return cards;
}

bool DiscardCardFromHandPlayerAction::EvaluateCanPlayActionSpecific()
{
    const int n = static_cast<int>(CandidateCards().size());
    // With an amount of 2 and one candidate, a forced discard cannot be played but a free one can.
    return m_ForcedDiscard ? n >= m_AmountToDiscard : n >= 1;
}

GameActionEventPtr DiscardCardFromHandPlayerAction::CreateActionEventSpecific()
{
    return NewEvent(EActionType::DiscardCardFromHand);
}

bool DiscardCardFromHandPlayerAction::RequireInputToCompleteAction(const GameActionEvent& event)
{
    const int chosen = event.ChosenCards ? static_cast<int>(event.ChosenCards->size()) : 0;
    // Quantity below 1 means that no choice has been recorded yet. A forced discard of 2 with one
    // chosen card still asks for input, whereas a free one is complete with any number, including
    // none.
    return event.Quantity < 1 || (m_ForcedDiscard && chosen < m_AmountToDiscard);
}

bool DiscardCardFromHandPlayerAction::AskUserForInput(PlayerActionCallback callback)
{
    QV_PlayerBoardData* board = PlayerBoardData();
    if (board && board->HandCards.empty() && !m_ForcedDiscard) {
        // Nothing to pick: the pick completes at once, empty.
        SetEndOfPlayCallback(std::move(callback));
        OnCardsSelected({});
        return true;
    }
    ICardActionViews* views = ViewsOf(m_Service).CardActionViews;
    if (!views) return false;
    // The callback is stored before the request, because the answer consumes it and may arrive
    // while the request is still running.
    SetEndOfPlayCallback(std::move(callback));
    // The view receives a lambda holding a bare pointer to this action, so the action must stay
    // alive and must not be reset until the pick is answered.
    if (!views->RequestCardsToDiscard(OwnerPlayerID(), m_CardId, CandidateCards(), m_AmountToDiscard, m_ForcedDiscard,
                                      [this](const std::vector<int>& cards) { OnCardsSelected(cards); })) {
        // No page after all: the callback goes back unused and the AI's choice stands in.
        SetEndOfPlayCallback(nullptr);
        return false;
    }
    return true;
}

void DiscardCardFromHandPlayerAction::OnCardsSelected(const std::vector<int>& selectedCardIds)
{
    GameActionEventPtr event = GetActionEvent();
    event->ChosenCards = selectedCardIds;
    // Starts a new, empty list, so events from an earlier pick are not carried over.
    event->SubActionEvents.emplace();
    // The gains depend on an exact match: with an amount of 2, picking one card discards it but
    // attaches no child events.
    if (static_cast<int>(selectedCardIds.size()) == m_AmountToDiscard) {
        for (PlayerAction* child : m_ChildActions) event->SubActionEvents->push_back(child->GetActionEvent());
    }
    // Marks the choice as made, which the input check looks for, so it has to be set before the
    // stored callback continues the play.
    event->Quantity = 1;
    ConsumeEndOfPlayCallback();
}

float DiscardCardFromHandPlayerAction::EvaluateAIValueSpecific()
{
    GameActionEventPtr event = GetActionEvent();
    QV_PlayerBoardData* board = PlayerBoardData();
    // With no board or no cards there is nothing to choose, so the event is completed as it stands
    // and the action is rated slightly negative.
    if (!board || board->HandCards.empty()) {
        event->Quantity = 1;
        return -1.0f;
    }
    AIPlayerDynamicValues* values = PlayerDynamicValues();
    // Half the value of a drawn card for each card to discard: at 3 per card and an amount of 2
    // this gives 3 * 2 * 0.5 = 3.
    const float value = values ? values->CardDrawn * static_cast<float>(m_AmountToDiscard) * 0.5f : 0.0f;
    // Inside another evaluation the estimate stands alone and the event is left as it is.
    if (m_Service && m_Service->HasRunningGame() && m_Service->IsEvaluating()) return value;
    // Rating a hand card may in turn rate another discard action. In a running game the raised
    // flag makes that one return its plain estimate above instead of rating the hand again.
    if (m_Service) m_Service->SetEvaluating(true);
    std::vector<std::pair<int, float>> valued;
    for (int card : CandidateCards()) {
        auto* play = Orvo::PoolManager::Acquire<CardPlayerAction>();
        play->Init(PlayerActionCreationArgs{OwnerPlayerID(), card, m_Service}, false);
        valued.emplace_back(card, play->GetAIValue());
        Orvo::PoolManager::ReleaseAbstract(play);
    }
    if (m_Service) m_Service->SetEvaluating(false);
    // The least valuable cards go first; equal values keep the hand order.
    std::stable_sort(valued.begin(), valued.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // Caps the pick at the cards available. For ratings 5, 1 and 3 and an amount of 2, the cards
    // rated 1 and 3 are chosen.
    const int count = std::min(m_AmountToDiscard, static_cast<int>(valued.size()));
    std::vector<int> chosen;
    for (int i = 0; i < count; ++i) chosen.push_back(valued[static_cast<std::size_t>(i)].first);
    event->Quantity = 1;
    event->ChosenCards = std::move(chosen);
    return value;
}

void DiscardCardFromHandPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event,
                                                            PlayerActionCallback callback)
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    // The board is looked up by the player named in the event, not by this action's owner.
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    if (board && event->ChosenCards && !event->ChosenCards->empty()) {
        for (int card : *event->ChosenCards) board->RemoveCardFromHand(card);
        ActionModelContext context(m_Service, data);
        data->DiscardActionCards(*event->ChosenCards, context);
    } else if (!board) {
        Log::Error(Format("No board for player {0}: discard skipped", event->PlayerLocalID), s_LogTag());
    }
    // Reached on every path, including an empty pick or a missing board, so the play always
    // continues.
    callback();
}

void DiscardCardFromHandPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        DiscardCardFromHandAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto& discard = static_cast<DiscardCardFromHandAction&>(definition);
            auto* action = Orvo::PoolManager::Acquire<DiscardCardFromHandPlayerAction>();
            action->Init(args, discard.NumCardsToDiscard, discard.ForcedDiscard, discard.GainedActions,
                         definition.ActionPriority);
            return action;
        });
}
