/*
 * Judges, records and carries out a draw from which a player may keep cards. The AI estimate
 * rehearses the draw on evaluable data, scores each card as a play, and writes the drawn and
 * picked cards into the action's event. Handling the event draws the same number of cards from the
 * service's game data, reconciles them with the record, charges for the picks, fills the hand and
 * discards the others. The event links the two phases: its card list sets how many cards are
 * drawn, its chosen list what is billed and kept.
 */
#include "actions/DrawAndSelectCardsPlayerAction.h"

#include <algorithm>

#include "actions/ActionContext.h"
#include "actions/ActionModelContext.h"
#include "actions/CardPlayerAction.h"
#include "actions/IScoreActionView.h"
#include "actions/RecordedPayment.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/IGameModelContext.h"
#include "model/QV_CardAction.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "model/RandomGeneratorService.h"

using Orvo::Format;
using Orvo::Log;

namespace {

bool Contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Gives an absent list an empty value first, so callers can read its size or write to it without
// testing the optional. The reference points into the event and holds only until that optional is
// reset or assigned again.
std::vector<std::int32_t>& Ensure(IntList& list)
{
    if (!list) list.emplace();
    return *list;
}

}  // namespace

// The base Init runs first, then the terms of this draw are stored. Cards left from an earlier
// rehearsal are dropped, so they cannot be scored or recorded for the new draw.
void DrawAndSelectCardsPlayerAction::Init(const PlayerActionCreationArgs& args, int numCardsToDraw, int numCardsToKeep,
                                          bool isFree, bool canTakeCard)
{
    PlayerAction::Init(args);
    m_NumCardsToDraw = numCardsToDraw;
    m_NumCardsToKeep = numCardsToKeep;
    m_IsFree = isFree;
    m_CanTakeCard = canTakeCard;
    m_CardsToDraw.clear();
}

void DrawAndSelectCardsPlayerAction::Reset()
{
    m_CardsToDraw.clear();
    m_NumCardsToDraw = 0;
    m_NumCardsToKeep = 0;
    m_IsFree = false;
    m_CanTakeCard = false;
    PlayerAction::Reset();
}

// Price of one card for the owner, or 0 without a service or data set. The affordability test and
// the billing both use it, so they agree as long as the state is the same.
int DrawAndSelectCardsPlayerAction::CardPurchasePrice()
{
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    return dataSet ? dataSet->GetCardPurchaseCostForPlayer(*m_Service, OwnerPlayerID()) : 0;
}

// An exact fit is enough: a draw of 4 needs 4 remaining cards, and with 3 the whole action is
// unplayable rather than shortened.
bool DrawAndSelectCardsPlayerAction::CanDrawEnoughCards()
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    return data && data->CountRemaningActionCard() >= m_NumCardsToDraw;
}

bool DrawAndSelectCardsPlayerAction::EvaluateCanPlayActionSpecific()
{
    // The money test applies only to an AI seat that is not decided elsewhere, and only when cards
    // are bought. It asks for the price of a single card, not of the full keep limit: at a price
    // of 3 a seat with 3 credits passes even if it could keep two cards, and one with 2 fails.
    if (!m_IsFree && m_Service && m_Service->IsPlayerAI(OwnerPlayerID()) &&
        !m_Service->IsSeatDecidedElsewhere(OwnerPlayerID())) {
        std::shared_ptr<QV_GameData> evaluable = GetEvaluableGameData();
        QV_PlayerBoardData* board = evaluable ? evaluable->GetPlayerBoardData(OwnerPlayerID()) : nullptr;
        const QV_PlayerProductionResourceData* money =
            board ? board->ResourceBank->GetResourceByType(EResourceType::MegaCredit) : nullptr;
        if (!money || money->Quantity() < CardPurchasePrice()) return false;
    }
    return CanDrawEnoughCards();
}

GameActionEventPtr DrawAndSelectCardsPlayerAction::CreateActionEventSpecific()
{
    // The event starts without drawn or chosen cards; the AI estimate fills them in. The spending
    // list is created empty here and replaced with the computed price when the event is handled.
    GameActionEventPtr event = NewEvent(EActionType::DrawAndSelectCards);
    event->IsCardFree = m_IsFree;
    if (!m_IsFree) {
        event->ResourcesToSpend.emplace();
        event->ResourcesToSpend->reserve(2);
    }
    return event;
}

bool DrawAndSelectCardsPlayerAction::AskUserForInput(PlayerActionCallback /*callback*/)
{
    // The card page is not reachable from here: the AI's choice stands in.
    return false;
}

float DrawAndSelectCardsPlayerAction::EvaluateAIValueSpecific()
{
    // With too few cards left the draw is worth nothing, and the method leaves before it simulates
    // or touches the event.
    QV_GameData* live = m_Service ? m_Service->GetGameData() : nullptr;
    if (!live || live->CountRemaningActionCard() < m_NumCardsToDraw) return 0.0f;
    AIPlayerDynamicValues* values = PlayerDynamicValues();
    if (!values) return 0.0f;
    // A kept card weighs nothing if it cannot be taken, the free value if it costs nothing, and
    // the minimum value if it must be bought. With a draw weight of 1 and a keep weight of 3,
    // drawing 4 and keeping 2 gives 1 * 4 + 3 * 2 = 10. The result depends on the counts alone,
    // not on the cards the rehearsal turns up.
    const float keptWeight = !m_CanTakeCard ? 0.0f : (m_IsFree ? values->FreeCardValue : values->CardMinimumValue);
    const float value =
        values->CardDrawn * static_cast<float>(m_NumCardsToDraw) + keptWeight * static_cast<float>(m_NumCardsToKeep);
    // Inside another simulation the estimate stands alone and the event is left as it is.
    if (m_Service->HasRunningGame() && m_Service->IsEvaluating()) return value;

    // While this flag is up, a nested estimate of this kind in a running game takes the early
    // return above instead of starting its own rehearsal. It has to come down again after the
    // loop, or later estimates would skip the choice of cards.
    m_Service->SetEvaluating(true);
    std::vector<std::pair<int, float>> valued;
    // Drawing alters the piles, so the rehearsal asks for evaluable data meant to be changed
    // instead of using the live pointer read above.
    std::shared_ptr<QV_GameData> evaluable = GetEvaluableGameDataToChange();
    if (evaluable) {
        ActionModelContext context(m_Service, evaluable.get());
        m_CardsToDraw = evaluable->DrawActionCards(m_NumCardsToDraw, context);
    }
    for (int card : m_CardsToDraw) {
        // Each drawn card is scored through a temporary play action, attached as a child only
        // while its value is read. It must be detached before it goes back to the pool, otherwise
        // this action would keep a child that the pool can hand out again.
        auto* play = Orvo::PoolManager::Acquire<CardPlayerAction>();
        play->Init(PlayerActionCreationArgs{OwnerPlayerID(), card, m_Service}, false);
        AddChildAction(play);
        valued.emplace_back(card, play->GetAIValue());
        RemoveChildAction(play);
        Orvo::PoolManager::ReleaseAbstract(play);
    }
    m_Service->SetEvaluating(false);

    GameActionEventPtr event = GetActionEvent();
    std::vector<std::int32_t>& chosen = Ensure(event->ChosenCards);
    chosen.clear();
    if (m_CanTakeCard) {
        // Highest value first; the stable sort leaves equal cards in draw order, so the pick is
        // repeatable. Cards 11, 12 and 13 valued 5, 8 and 5 with two to keep give 12 and 11.
        std::stable_sort(valued.begin(), valued.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        // The rehearsal may have scored fewer cards than the keep limit, so the smaller number
        // bounds the index.
        const int keep = std::min(m_NumCardsToKeep, static_cast<int>(valued.size()));
        for (int i = 0; i < keep; ++i) chosen.push_back(valued[static_cast<std::size_t>(i)].first);
    }
    // The handler draws as many cards as this list holds and compares them position by position,
    // so the draw order must be preserved.
    event->Cards = m_CardsToDraw;
    event->IsCardFree = m_IsFree;
    return value;
}

float DrawAndSelectCardsPlayerAction::EvaluateAICostSpecific()
{
    // A paid draw is costed as if the full keep limit were bought, at the same minimum value that
    // weighs the kept cards in the estimate.
    if (m_IsFree) return 0.0f;
    AIPlayerDynamicValues* values = PlayerDynamicValues();
    return values ? values->CardMinimumValue * static_cast<float>(m_NumCardsToKeep) : 0.0f;
}

void DrawAndSelectCardsPlayerAction::ValidateAndCorrectDrawnCards(QV_GameData& data, GameActionEvent& event,
                                                                  const std::vector<int>& drawnCards)
{
    std::vector<std::int32_t>& cards = Ensure(event.Cards);
    std::vector<std::int32_t>& chosen = Ensure(event.ChosenCards);
    // Only positions present in both lists are compared. If the draw yields fewer cards than were
    // recorded, the surplus entries stay as they are.
    for (size_t i = 0; i < drawnCards.size() && i < cards.size(); ++i) {
        const int drawn = drawnCards[i];
        const int recorded = cards[i];
        if (drawn == recorded) continue;
        const bool deckHasDrawn = Contains(data.ActionCardsDeck, drawn);
        const bool discardHasDrawn = Contains(data.DiscardedCards, drawn);
        const bool deckHasRecorded = Contains(data.ActionCardsDeck, recorded);
        const bool discardHasRecorded = Contains(data.DiscardedCards, recorded);
        // The record gives way only if the drawn card has left both piles and the recorded one
        // still lies in one of them. Drawn 7, 8, 9 against recorded 7, 5, 9 with 5 chosen: 8 is in
        // neither pile and 5 is still in the deck, so the record becomes 7, 8, 9 and the choice
        // becomes 8. Other mismatches are reported as fatal with all four pile checks.
        if (!deckHasDrawn && !discardHasDrawn && (deckHasRecorded || discardHasRecorded)) {
            cards[i] = drawn;
            // A kept card follows its correction: the recorded card is still in the piles and must not reach the hand.
            auto kept = std::find(chosen.begin(), chosen.end(), recorded);
            if (kept != chosen.end()) *kept = drawn;
            continue;
        }
        Log::Fatal(std::string("Card mismatch in Draw and Select:\n") + Format("- Drawn Card: {0}\n", drawn) +
                       Format("- Expected Card: {0}\n", recorded) +
                       Format("- Deck contains drawn card: {0}\n", TrueFalse(deckHasDrawn)) +
                       Format("- Discard contains drawn card: {0}\n", TrueFalse(discardHasDrawn)) +
                       Format("- Deck contains expected card: {0}\n", TrueFalse(deckHasRecorded)) +
                       Format("- Discard contains expected card: {0}", TrueFalse(discardHasRecorded)),
                   Orvo::GameLogTags::PlayerAction);
    }
}

// Removes one copy for each chosen card, so duplicates survive: drawn 4, 9, 4 with 4 chosen leaves
// 9, 4. A chosen card that was not drawn removes nothing.
std::vector<int> DrawAndSelectCardsPlayerAction::GetDiscardedCards(const std::vector<int>& drawnCards,
                                                                   const std::vector<int>& chosenCards)
{
    std::vector<int> discarded = drawnCards;
    for (int card : chosenCards) {
        auto it = std::find(discarded.begin(), discarded.end(), card);
        if (it != discarded.end()) discarded.erase(it);
    }
    return discarded;
}

bool DrawAndSelectCardsPlayerAction::Pay(QV_PlayerBoardData& board, const std::vector<ResourceInformation>& payment)
{
    struct Before {
        QV_PlayerProductionResourceData* Record;
        int Quantity;
        int Production;
    };
    // All balances are noted before the bank is touched, so two entries for the same resource both
    // remember its starting value. Entries without a record in the bank have nothing to restore
    // and are left out.
    std::vector<Before> before;
    for (const ResourceInformation& entry : payment) {
        QV_PlayerProductionResourceData* record =
            board.ResourceBank->GetResourceByType(static_cast<EResourceType>(entry.ResourceType));
        if (record) before.push_back({record, record->Quantity(), record->ProductionQuantity});
    }
    if (board.ResourceBank->UpdateResources(payment)) return true;
    // The bank applies the entries it can; a refused payment gives back what it took.
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
        if (it->Record->ProductionQuantity != it->Production)
            it->Record->SetProductionQuantityValue(it->Production, true);
        if (it->Record->Quantity() != it->Quantity) it->Record->SetQuantityValue(it->Quantity, true);
    }
    return false;
}

void DrawAndSelectCardsPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event,
                                                           PlayerActionCallback callback)
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    // The callback still runs when there is no board, so whoever waits for this action can go on.
    if (!data || !board) {
        Log::Error(Format("No board for player {0}: draw and select skipped", event->PlayerLocalID), s_LogTag());
        callback();
        return;
    }
    ActionModelContext context(m_Service, data);
    // The number drawn comes from the recorded list, not from the action's own count. The check
    // that follows needs these cards to be out of the piles already.
    const std::vector<int> drawn = data->DrawActionCards(static_cast<int>(Ensure(event->Cards).size()), context);
    ValidateAndCorrectDrawnCards(*data, *event, drawn);

    bool paid = true;
    // The price follows from the state and the cards kept, whoever wrote the event: a payment or a free flag it
    // records is not taken on trust.
    event->IsCardFree = m_IsFree;
    if (!m_IsFree) {
        // Billed per chosen card after correction: two cards at a price of 3 owe 6, entered as a
        // change of -6. With nothing chosen the amount is 0.
        const int price = CardPurchasePrice() * static_cast<int>(Ensure(event->ChosenCards).size());
        event->ResourcesToSpend = std::vector<ResourceInformation>{
            ResourceInformation(static_cast<std::int32_t>(EResourceType::MegaCredit), false, -price)};
        paid = Pay(*board, *event->ResourcesToSpend);
        if (!paid)
            RecordedPayment::Refuse(m_Service, data->CopyCount == 0, event->PlayerLocalID,
                                    "the purchase of drawn cards",
                                    Format("it owes {0} credits but the seat holds {1}", price,
                                           board->ResourceBank->MegaCredits()->Quantity()));
    }
    std::vector<std::int32_t>& chosen = Ensure(event->ChosenCards);
    if (m_CanTakeCard && paid) {
        board->AddCardsToHand(chosen, context);
    } else {
        // Emptying the choice sends every drawn card to the discard below and also prevents the
        // animation, so a refused purchase leaves no card in the hand or in limbo.
        chosen.clear();
    }
    // Must follow the decision on the chosen list, since the discard is whatever that list does
    // not claim.
    data->DiscardActionCards(GetDiscardedCards(drawn, chosen), context);
    // The animation takes over the callback and runs it at its end; the return keeps it from being
    // called a second time here.
    if (m_Service->HasRunningGame() && !chosen.empty() && !m_Service->IsReloadingGame()) {
        PlayCardDrawAndResourceAnimations(*board, *event, event->PlayerLocalID, std::move(callback));
        return;
    }
    callback();
}

void DrawAndSelectCardsPlayerAction::PlayCardDrawAndResourceAnimations(const QV_PlayerBoardData& board,
                                                                       const GameActionEvent& event, int playerId,
                                                                       PlayerActionCallback callback)
{
    HudActionSequence sequence(ViewsOf(m_Service).ScoreView, !ShouldSkipAnimation());
    if (!event.IsCardFree && event.ResourcesToSpend) {
        for (const ResourceInformation& entry : *event.ResourcesToSpend)
            sequence.AppendResourceChange(playerId, static_cast<EResourceType>(entry.ResourceType), entry.Quantity,
                                          entry.IsProdResource);
    }
    const int kept = event.ChosenCards ? static_cast<int>(event.ChosenCards->size()) : 0;
    // The hand size is read from the board, so the cards must already have been added when this
    // runs. The payment entries are queued before it and therefore play first.
    sequence.AppendHandCardsChange(playerId, kept, static_cast<int>(board.HandCards.size()));
    sequence.Play(std::move(callback));
}

void DrawAndSelectCardsPlayerAction::RegisterFactories()
{
    // The definition's value becomes the number of cards drawn and its purchase limit the number
    // kept. The cast relies on this factory being registered under the class name of that same
    // definition type.
    CardComponentFactories::RegisterPlayerAction(
        LookAtCardAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto& look = static_cast<LookAtCardAction&>(definition);
            auto* action = Orvo::PoolManager::Acquire<DrawAndSelectCardsPlayerAction>();
            action->Init(args, look.Value, look.MaxPurchaseQuantity, look.IsFree, look.CanTakeCard);
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}
