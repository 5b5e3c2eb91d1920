/*
 * Turns the top of the Ondrel deck into a set of card plays, lets the AI or the player settle on
 * one, and applies the result when the event is handled. PeekOndrelCards feeds both choosing
 * paths, and SetOndrelCards builds one child play per card, so that m_OndrelCards and
 * m_PlayerActions share their indexes. The choice is written into the action event: the offered
 * ids in Cards, the pick in ChosenCards and TargetChildActionID. HandleGameActionEvent then works
 * from that event, draws as many cards as it records and settles the Ondrel hand. For a user, the
 * stored end-of-play callback is the link between the two halves.
 */
#include "actions/SelectAndPlayOndrelCardPlayerAction.h"

#include <algorithm>

#include "actions/ActionContext.h"
#include "actions/ActionModelContext.h"
#include "actions/CardPlayerAction.h"
#include "actions/PlayerActionBank.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/QV_CardAction.h"
#include "model/QV_GameData.h"
#include "model/QV_PlayerBoardData.h"

using Orvo::Format;
using Orvo::Log;

namespace {

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}
}  // namespace

void SelectAndPlayOndrelCardPlayerAction::Init(const PlayerActionCreationArgs& args, int numberOfCards)
{
    PlayerAction::Init(args);
    m_NumberOfCards = numberOfCards;
    m_OndrelCards.clear();
    m_PlayerActions.clear();
}

// The count goes back to 0 as well, so a peek made before the next two-argument Init offers no
// cards.
void SelectAndPlayOndrelCardPlayerAction::Reset()
{
    m_OndrelCards.clear();
    m_PlayerActions.clear();
    m_NumberOfCards = 0;
    PlayerAction::Reset();
}

// Gives the ids in the order a draw would. With a deck of {5, 9, 12, 7} and two cards to offer,
// the result is {7, 12}. A deck shorter than the count gives what it has, and a missing service or
// game data gives an empty list.
std::vector<int> SelectAndPlayOndrelCardPlayerAction::PeekOndrelCards() const
{
    std::vector<int> cards;
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    if (!data) return cards;
    const std::vector<int>& deck = data->OndrelCardsDeck;
    // The deck's top is its back, as a draw pops it.
    for (auto it = deck.rbegin(); it != deck.rend() && static_cast<int>(cards.size()) < m_NumberOfCards; ++it)
        cards.push_back(*it);
    return cards;
}

// Each play is detached from this action before it goes back to the pool, as the pool may hand the
// object out again while a parent would still list it. Both lists are emptied together to keep
// their indexes matched.
void SelectAndPlayOndrelCardPlayerAction::ReleaseCardActions()
{
    for (CardPlayerAction* card : m_PlayerActions) {
        RemoveChildAction(card);
        Orvo::PoolManager::ReleaseAbstract(card);
    }
    m_PlayerActions.clear();
    m_OndrelCards.clear();
}

// The list passed in must not be m_OndrelCards itself, since ReleaseCardActions empties that
// member before the ids are read. A rebuild also makes pointers to the former child plays stale.
void SelectAndPlayOndrelCardPlayerAction::SetOndrelCards(const std::vector<int>& cards)
{
    // The same ids in the same order keep their existing plays, so asking, evaluating and handling
    // can each call this without replacing the children.
    if (cards == m_OndrelCards && m_PlayerActions.size() == cards.size()) return;
    ReleaseCardActions();
    m_OndrelCards = cards;
    for (int id : cards) {
        auto* card = Orvo::PoolManager::Acquire<CardPlayerAction>();
        card->Init({OwnerPlayerID(), id, m_Service}, true);
        card->IsMandatory = false;
        m_PlayerActions.push_back(card);
        AddChildAction(card);
    }
}

// Tests throwaway plays instead of the children, so a playability check leaves m_PlayerActions and
// the event as they were. The first playable card settles the answer.
bool SelectAndPlayOndrelCardPlayerAction::EvaluateCanPlayActionSpecific()
{
    for (int id : PeekOndrelCards()) {
        auto* card = Orvo::PoolManager::Acquire<CardPlayerAction>();
        card->Init({OwnerPlayerID(), id, m_Service}, true);
        const bool playable = card->CanPlayAction(false);
        // Released before the result is looked at, so that the early return doesn't keep a pooled
        // play.
        Orvo::PoolManager::ReleaseAbstract(card);
        if (playable) return true;
    }
    return false;
}

// A target of -1 means that no card is chosen yet, which RequireInputToCompleteAction reads as a
// need for input. Both card lists start present but empty.
GameActionEventPtr SelectAndPlayOndrelCardPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::SelectAndPlayOndrelCard);
    event->TargetChildActionID = -1;
    event->Cards.emplace();
    event->ChosenCards.emplace();
    return event;
}

// The useful result is the filled event, not the returned value, which is 0 whatever the cards
// score. If no card is playable, the target stays at -1 and the event still asks for input.
float SelectAndPlayOndrelCardPlayerAction::EvaluateAIValueSpecific()
{
    SetOndrelCards(PeekOndrelCards());
    GameActionEventPtr event = GetActionEvent();
    event->Cards = m_OndrelCards;
    event->SubActionEvents = std::vector<GameActionEventPtr>{};
    event->ChosenCards = std::vector<int>{};
    event->TargetChildActionID = -1;
    CardPlayerAction* best = nullptr;
    // Starts at the bottom of the float range so that a playable card with negative points can
    // still be picked.
    float bestPoints = -3.4028235e38f;
    for (CardPlayerAction* card : m_PlayerActions) {
        // Cleared first so that the check below answers for the present state of the game and not
        // from an earlier evaluation.
        card->ResetCachedPlayabilityValues(true);
        if (!card->CanPlayAction(false)) continue;
        const float points = card->GetAIPoints();
        // The strict comparison lets the earlier card win a tie: points of -2, 3 and 3 pick the
        // second card.
        if (points > bestPoints) {
            bestPoints = points;
            best = card;
        }
    }
    if (best) {
        event->TargetChildActionID = best->GetActionID();
        event->ChosenCards = std::vector<int>{best->CardID()};
        event->SubActionEvents->push_back(best->GetActionEvent());
    }
    return 0.f;
}

void SelectAndPlayOndrelCardPlayerAction::RemoveOndrelCardsOnlyFromHand(const std::vector<int>& cards)
{
    QV_PlayerBoardData* board = PlayerBoardData();
    if (!board) return;
    for (int id : cards) board->RemoveOndrelCardOnlyFromHand(id);
}

// Ends the action without a choice. The event keeps the offered ids and no target, so handling it
// still draws those cards and leaves none of them for a play.
void SelectAndPlayOndrelCardPlayerAction::FinishWithNothingPlayable()
{
    ICardActionViews::ShowNoCardToPlay(ViewsOf(m_Service).CardActionViews, m_Service && m_Service->IsReplay(),
                                       [this] { ConsumeEndOfPlayCallback(); });
}

bool SelectAndPlayOndrelCardPlayerAction::AskUserForInput(PlayerActionCallback callback)
{
    ICardActionViews* views = ViewsOf(m_Service).CardActionViews;
    QV_PlayerBoardData* board = PlayerBoardData();
    // Refusing here comes before the callback is stored or the hand is touched, so a false return
    // leaves nothing to undo.
    if (!views || !board) return false;
    SetEndOfPlayCallback(std::move(callback));
    SetOndrelCards(PeekOndrelCards());
    GameActionEventPtr event = GetActionEvent();
    event->Cards = m_OndrelCards;
    // The offered cards join the Ondrel hand for the page; the cards already held stay, so the play and its
    // replay leave the same hand.
    for (int id : m_OndrelCards)
        if (!Contains(board->HandOndrelCards, id)) board->HandOndrelCards.push_back(id);
    // The check runs with the offered cards already in the hand, so they have to be taken out
    // again when none can be played.
    if (!EvaluateCanPlayActionSpecific()) {
        RemoveOndrelCardsOnlyFromHand(m_OndrelCards);
        FinishWithNothingPlayable();
        return true;
    }
    event->ChosenCards = std::vector<int>{};
    event->SubActionEvents = std::vector<GameActionEventPtr>{};
    views->ShowCardsToPlay(OwnerPlayerID(), ECardsToPlayMode::ViewOndrelCardsDuringAction, m_OndrelCards,
                           [this](const CardPlayedParameters& played) { OnCardPlayed(played); });
    return true;
}

// An id that was not offered is ignored and the callback stays pending. Otherwise the card's
// position is kept for the confirmation, as it finds both the id and its child play.
void SelectAndPlayOndrelCardPlayerAction::OnCardPlayed(const CardPlayedParameters& played)
{
    auto it = std::find(m_OndrelCards.begin(), m_OndrelCards.end(), played.CardId);
    ICardActionViews* views = ViewsOf(m_Service).CardActionViews;
    if (it == m_OndrelCards.end() || !views) return;
    const auto index = static_cast<std::size_t>(it - m_OndrelCards.begin());
    views->ConfirmCardPlay(OwnerPlayerID(), played.CardId, [this, index, views](bool yes) {
        // A refusal shows the same cards again and leaves the event and the callback untouched, so
        // the player can pick another one.
        if (!yes) {
            views->ShowCardsToPlay(OwnerPlayerID(), ECardsToPlayMode::ViewOndrelCardsDuringAction, m_OndrelCards,
                                   [this](const CardPlayedParameters& again) { OnCardPlayed(again); });
            return;
        }
        views->CloseCardPagesForPlay();
        GameActionEventPtr event = GetActionEvent();
        CardPlayerAction* card = m_PlayerActions[index];
        event->TargetChildActionID = card->GetActionID();
        event->ChosenCards = std::vector<int>{m_OndrelCards[index]};
        event->SubActionEvents = std::vector<GameActionEventPtr>{card->GetActionEvent()};
        // Only the unchosen cards leave the hand now: the chosen card's own play takes it out.
        std::vector<int> unchosen = m_OndrelCards;
        // With {7, 12, 3} offered and index 1 confirmed, ChosenCards is {12} and the cards leaving
        // the hand are {7, 3}.
        unchosen.erase(unchosen.begin() + static_cast<std::ptrdiff_t>(index));
        RemoveOndrelCardsOnlyFromHand(unchosen);
        // Comes last because the callback carries the play on, and by then the event and the hand
        // must be complete.
        ConsumeEndOfPlayCallback();
    });
}

// Works for a choice just made and for a replayed event, where AskUserForInput has not prepared
// the hand. That is why each hand change below first checks whether the card is there. The
// callback runs on both paths.
void SelectAndPlayOndrelCardPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event,
                                                                PlayerActionCallback callback)
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    if (!board) {
        callback();
        return;
    }
    const std::vector<int> recorded = event->Cards.value_or(std::vector<int>{});
    const std::vector<int> drawn = data->DrawOndrelCards(static_cast<int>(recorded.size()));
    // A difference is logged and play goes on with the recorded ids, so the outcome follows the
    // event and not the local deck order.
    if (drawn != recorded)
        Log::Error(Format("Ondrel cards drawn {0} differ from the recorded {1}", drawn.size(), recorded.size()),
                   s_LogTag());
    SetOndrelCards(recorded);
    const int index = event->TargetChildActionID;
    // The target is used as a position in the child list, and a value outside it, -1 included,
    // counts as no choice.
    const bool chosen = index >= 0 && index < static_cast<int>(m_PlayerActions.size());
    // The 0 is a filler for the case without a choice; the uses below test chosen first, so it is
    // not taken for a card id.
    const int chosenCard = chosen ? m_OndrelCards[static_cast<std::size_t>(index)] : 0;
    for (int id : m_OndrelCards) {
        if (chosen && id == chosenCard) continue;
        if (Contains(board->HandOndrelCards, id)) board->RemoveOndrelCardOnlyFromHand(id);
    }
    if (chosen) {
        // The chosen card is in the Ondrel hand for its play, which takes it out.
        if (!Contains(board->HandOndrelCards, chosenCard)) board->HandOndrelCards.push_back(chosenCard);
        if (auto* bank = dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()))
            bank->RemovedActions.insert(m_PlayerActions[static_cast<std::size_t>(index)]);
    }
    callback();
}

void SelectAndPlayOndrelCardPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        SelectAndPlayOndrelCardAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            // The cast relies on the registration name above: a definition filed under it has to
            // be of this class, whose Value gives the number of cards to offer.
            auto& select = static_cast<SelectAndPlayOndrelCardAction&>(definition);
            auto* action = Orvo::PoolManager::Acquire<SelectAndPlayOndrelCardPlayerAction>();
            action->Init(args, select.Value);
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}
