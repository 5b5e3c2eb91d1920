/*
 * Lets a player or the AI pick a card for the robot and then changes the robot counts from the
 * recorded pick. The shared base class runs the choice, while the two derived classes supply the
 * candidates, the play to value and the trial change. A page answer goes through OnCardsSelected
 * and an AI pick through EvaluateAIValueSpecific, and both end up in the event's ChosenCards.
 * HandleGameActionEvent reads that list and makes the lasting change. The AI's trials touch the
 * same live board, so each one must be undone before the next begins.
 */
#include "actions/SelfReplicatingRobotPlayerActions.h"

#include <algorithm>
#include <limits>

#include "actions/ActionContext.h"
#include "actions/ActionCostEvaluator.h"
#include "actions/CardPlayerAction.h"
#include "actions/LiveEvaluationScope.h"
#include "actions/PlayerActionBank.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "model/QV_CardAction.h"
#include "model/QV_CardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"

using Orvo::Format;
using Orvo::Log;

namespace {

// Gives null for a missing board as well as for a bank of another type, so callers need a single
// test.
PlayerActionBank* BankOf(const QV_PlayerBoardData* board)
{
    return board ? dynamic_cast<PlayerActionBank*>(board->PlayerActionBank.get()) : nullptr;
}

}  // namespace

// ---- Shared ----

bool SelfReplicatingRobotPlayerAction::RequireInputToCompleteAction(const GameActionEvent& event)
{
    // An empty list counts as no pick, which is how a new event starts out.
    return !event.ChosenCards || event.ChosenCards->empty();
}

// Without a running game the pick counts as interactive. With one, the current player must also be
// the one allowed to play on this device.
bool SelfReplicatingRobotPlayerAction::IsInteractive() const
{
    if (!m_Service || m_Service->IsReplay() || m_Service->IsReloadingGame()) return false;
    return !m_Service->HasRunningGame() ||
           m_Service->GetCurrentPlayerLocalId() == m_Service->GetUserAllowedToPlayLocalID();
}

// Returns true only when the page took the request; the end of play then waits for
// OnCardsSelected. With no candidates the page is not opened, as it offers no way to cancel.
bool SelfReplicatingRobotPlayerAction::AskUserForInput(PlayerActionCallback callback)
{
    ISelfReplicatingRobotPage* page = ViewsOf(m_Service).RobotPage;
    if (!page || !IsInteractive() || Candidates().empty()) return false;
    // Stored before the page opens, so that an answer given during the call already finds it.
    SetEndOfPlayCallback(std::move(callback));
    if (page->ShowCardPick(OwnerPlayerID(), PicksFromHand(),
                           [this](const std::vector<int>& cards) { OnCardsSelected(cards); }))
        return true;
    // The page showed nothing, so the stored callback is dropped and no end of play stays pending.
    SetEndOfPlayCallback(nullptr);
    return false;
}

void SelfReplicatingRobotPlayerAction::OnCardsSelected(const std::vector<int>& cardIds)
{
    GameActionEventPtr event = GetActionEvent();
    event->ChosenCards = std::vector<std::int32_t>(cardIds.begin(), cardIds.end());
    event->SubActionEvents = std::vector<GameActionEventPtr>{};
    // Runs after the event is filled, since what follows reads the pick from it.
    ConsumeEndOfPlayCallback();
}

GameActionEventPtr SelfReplicatingRobotPlayerAction::CreateActionEventSpecific()
{
    // Both robot actions record the same action type.
    GameActionEventPtr event = NewEvent(EActionType::SelfReplicatingRobotSelectCard);
    event->ChosenCards = std::vector<std::int32_t>{};
    return event;
}

// Returns the points of the best candidate and records that card as the pick. Without any card to
// value it returns the lowest float and leaves ChosenCards as it was.
float SelfReplicatingRobotPlayerAction::EvaluateAIValueSpecific()
{
    float best = std::numeric_limits<float>::lowest();
    int bestCard = -1;
    QV_PlayerBoardData* board = PlayerBoardData();
    if (board) {
        for (int card : Candidates()) {
            PlayerAction* play = TrialPlayAction(card);
            if (!play) continue;
            // The card's value is read with the robot change made, then the card's robot count is set back to what
            // it held (an undo by the inverse change would lose a count the trial's own change left alone). The
            // change is made on the live board, which the evaluations' copies read as they find it.
            play->ResetAIValues(true);
            // Empty when the card has no robot entry, which lets the restore tell that apart from
            // a count of 0.
            const std::optional<int> held = board->SRRQuantityOf(card);
            ApplyTrial(*board, card);
            // Reported once with the trial change in place and once more after the restore,
            // because the live data differs at both moments from what was last read.
            LiveEvaluationScope::LiveDataTried(m_Service);
            const float points = play->GetAIPoints();
            // For a doubling trial, a held count of 2 becomes 4 while the points are read and is
            // set back to 2 here.
            board->RestoreSRRQuantity(card, held);
            LiveEvaluationScope::LiveDataTried(m_Service);
            // Drops the values worked out under the trial, so that later readers don't take them
            // for the card's real worth.
            play->ResetAIValues(true);
            // A tie keeps the earlier candidate, so the order of Candidates() decides between
            // equal cards.
            if (points > best) {
                best = points;
                bestCard = card;
            }
        }
    }
    if (bestCard == -1) {
        Log::Warning("AI didn't choose a card to put SRR on", s_LogTag());
        return best;
    }
    GameActionEventPtr event = GetActionEvent();
    event->ChosenCards = std::vector<std::int32_t>{bestCard};
    return best;
}

// ---- Putting a hand card on the robot ----

std::vector<int> ChooseSRRCardPlayerAction::GetPossibleSRRCards() const
{
    std::vector<int> cards;
    QV_PlayerBoardData* board = PlayerBoardData();
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    if (!board || !dataSet) return cards;
    for (int card : board->HandCards) {
        const QV_CardData* definition = dataSet->GetCardById(card);
        // Ids without a definition are passed over, and a card already on the robot can't be put
        // there a second time.
        if (!definition || board->SelfReplicatingRobotContainCard(card)) continue;
        const bool fits = std::any_of(definition->Tags.begin(), definition->Tags.end(),
                                      [](ETagType tag) { return tag == ETagType::Building || tag == ETagType::Space; });
        if (fits) cards.push_back(card);
    }
    return cards;
}

// Looks the play up by card id through the bank. A miss is logged as an error and the null makes
// the evaluation skip that card.
PlayerAction* ChooseSRRCardPlayerAction::TrialPlayAction(int cardId) const
{
    PlayerActionBank* bank = BankOf(PlayerBoardData());
    PlayerAction* play = bank ? bank->GetCardPlayerAction(cardId) : nullptr;
    if (!play)
        Log::Error(Format("AI attempt to evaluate the card {0} to add SRR resource on it but she canno't found it in "
                          "the action bank",
                          cardId),
                   s_LogTag());
    return play;
}

void ChooseSRRCardPlayerAction::ApplyTrial(QV_PlayerBoardData& board, int cardId) const
{
    board.AddSRRResourceToCard(cardId);
}

// Follows the event's player, not the owner, and trusts the recorded ids without checking them
// against the candidates. A missing board or list changes nothing, but the callback still runs so
// the game goes on.
void ChooseSRRCardPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    if (board && event->ChosenCards) {
        for (int card : *event->ChosenCards) {
            board->AddSRRResourceToCard(card);
            // The card leaves the hand list only: its play action stays filed, so it can be played from the robot.
            auto it = std::find(board->HandCards.begin(), board->HandCards.end(), card);
            if (it != board->HandCards.end()) board->HandCards.erase(it);
        }
    }
    callback();
}

// ---- Doubling a card's robot count ----

std::vector<int> AddSRRResourceToCardPlayerAction::GetRobotCards() const
{
    std::vector<int> cards;
    QV_PlayerBoardData* board = PlayerBoardData();
    if (!board) return cards;
    Orvo::AList<int>* onRobot = board->SelfReplicatingRobotCards();
    // The ids are copied out first because the list is released on the next line and must not be
    // read after that.
    cards.assign(onRobot->begin(), onRobot->end());
    onRobot->Release();
    return cards;
}

PlayerAction* AddSRRResourceToCardPlayerAction::TrialPlayAction(int cardId) const
{
    PlayerActionBank* bank = BankOf(PlayerBoardData());
    // Searches the available actions alone, unlike the hand version, which asks the bank for the
    // card's play.
    PlayerAction* play = bank ? PlayerActionBank::FindCardPlayerAction(cardId, bank->AvailableActions) : nullptr;
    if (!play) {
        Log::Error(Format("AI attempt to evaluate the card {0} to add SRR resource on it but she canno't found it in "
                          "the action bank",
                          cardId),
                   s_LogTag());
        return nullptr;
    }
    // Leaves the card out of the AI's choice without logging: a cost of 0 is skipped and a cost of
    // 1 is still tried. If every robot card is skipped, no pick is recorded.
    if (ActionCostEvaluator::GetCardCost(*m_Service, OwnerPlayerID(), cardId) < 1) return nullptr;
    return play;
}

void AddSRRResourceToCardPlayerAction::ApplyTrial(QV_PlayerBoardData& board, int cardId) const
{
    board.DoubleSRRQuantity(cardId);
}

// Each recorded id is checked on its own, so one that is not on the robot is skipped and the rest
// are still doubled. An id listed twice is doubled twice: a count of 1 ends at 4.
void AddSRRResourceToCardPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event,
                                                             PlayerActionCallback callback)
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    if (board && event->ChosenCards) {
        for (int card : *event->ChosenCards) {
            // A card that is not on the robot would gain an empty robot entry.
            if (!board->SelfReplicatingRobotContainCard(card)) {
                Log::Warning(
                    Format("Card {0} is not on the robot of player {1}: nothing doubled", card, event->PlayerLocalID),
                    s_LogTag());
                continue;
            }
            board->DoubleSRRQuantity(card);
        }
    }
    callback();
}

// ---- Factories ----

void ChooseSRRCardPlayerAction::RegisterFactories()
{
    CardComponentFactories::RegisterPlayerAction(
        ChooseSRRCardAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto* action = Orvo::PoolManager::Acquire<ChooseSRRCardPlayerAction>();
            action->Init(args);
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
    CardComponentFactories::RegisterPlayerAction(
        AddSRRResourceToCardAction::StaticClassName,
        [](CardComponent& definition, const PlayerActionCreationArgs& args) -> PlayerAction* {
            auto* action = Orvo::PoolManager::Acquire<AddSRRResourceToCardPlayerAction>();
            action->Init(args);
            action->ActionPriority = definition.ActionPriority;
            return action;
        });
}
