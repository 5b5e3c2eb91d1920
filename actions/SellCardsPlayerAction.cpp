/*
 * Sells hand cards for money, with the cards coming from the sell page or, for an AI, from those
 * it can no longer play. Either way the ids are put in the event's Cards, and
 * HandleGameActionEvent does the selling from there. It takes the cards out of the hand, discards
 * them, pays the player and then shows the changes. GetSellPrice is read when the event is
 * handled, so the event itself holds no price.
 */
#include "actions/SellCardsPlayerAction.h"

#include "actions/ActionContext.h"
#include "actions/ActionModelContext.h"
#include "actions/ICardActionViews.h"
#include "actions/IScoreActionView.h"
#include "actions/StandardProjectPlayerAction.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"
#include "model/QV_PlayerResourceDataBank.h"

using Orvo::Format;
using Orvo::Log;

// Dropping the wait means that an answer arriving after the reset is ignored.
void SellCardsPlayerAction::Reset()
{
    m_WaitingForSell = false;
    PlayerAction::Reset();
}

// The live game's board type picks the set of standard projects to look in. Without a live state,
// a set for that board or a sell entry in it, the general price applies; without a data set the
// price is 0.
int SellCardsPlayerAction::GetSellPrice() const
{
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    IPlayerLiveState* live = m_Service ? m_Service->GetLiveState() : nullptr;
    if (!dataSet) return 0;
    const QV_StandardProjectDataSet* projects =
        live ? dataSet->GetStandardProjectDataSet(live->GetBoardType()) : nullptr;
    const QV_StandardProjectDataInfo* sell =
        projects ? projects->GetStandardProjectDataInfoByType(EStandardProject::SellPatents) : nullptr;
    // A board without its own sell entry sells at the data set's price.
    return sell ? sell->Price : dataSet->SellPatentCost;
}

std::vector<int> SellCardsPlayerAction::GetUnplayableHandCards() const
{
    std::vector<int> cards;
    QV_PlayerBoardData* board = PlayerBoardData();
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    if (!board || !dataSet) return cards;
    for (int id : board->HandCards) {
        // Cards that are not project cards, and ids the data set doesn't know, come out null here
        // and are left out of the sale.
        const auto* card = dynamic_cast<const QV_ProjectCardData*>(dataSet->GetCardById(id));
        if (card && !card->CanFulfillRequirements(*m_Service, OwnerPlayerID())) cards.push_back(id);
    }
    return cards;
}

// A human, or a seat whose decisions come from elsewhere, may start a sale even with an empty
// hand. An AI decided here needs at least one unplayable card.
bool SellCardsPlayerAction::EvaluateCanPlayActionSpecific()
{
    if (!m_Service || !m_Service->IsPlayerAI(OwnerPlayerID()) || m_Service->IsSeatDecidedElsewhere(OwnerPlayerID()))
        return true;
    return !GetUnplayableHandCards().empty();
}

GameActionEventPtr SellCardsPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::SellCards);
    event->Cards.emplace();
    return event;
}

float SellCardsPlayerAction::EvaluateAIValueSpecific()
{
    const std::vector<int> cards = GetUnplayableHandCards();
    GameActionEventPtr event = GetActionEvent();
    if (!event->Cards) event->Cards.emplace();
    event->Cards->insert(event->Cards->end(), cards.begin(), cards.end());
    AIPlayerDynamicValues* values = PlayerDynamicValues();
    if (!values || !m_Service) return 0.f;
    // The weight counts per card: at 0.5 each, three unplayable cards are worth 1.5.
    return values->GetStandardProjectValue(EStandardProject::SellPatents, *m_Service) *
           static_cast<float>(cards.size());
}

// False means there is no page to ask, and in that case neither the callback nor the waiting flag
// is set.
bool SellCardsPlayerAction::AskUserForInput(PlayerActionCallback callback)
{
    ICardActionViews* views = ViewsOf(m_Service).CardActionViews;
    if (!views) return false;
    SetEndOfPlayCallback(std::move(callback));
    // Raised before the request, as OnCardsSelected would throw away an answer that came during
    // the call.
    m_WaitingForSell = true;
    // The parent's type is tested first because the static_cast after it checks nothing at run
    // time.
    const bool fromProject = IsDirectParentOfType<StandardProjectPlayerAction>() &&
                             static_cast<StandardProjectPlayerAction*>(ParentAction())->StandardProjectType() ==
                                 EStandardProject::SellPatents;
    views->RequestCardsToSell(OwnerPlayerID(), fromProject,
                              [this](const std::vector<int>& cards) { OnCardsSelected(cards); });
    return true;
}

// The flag is lowered at once, so a second answer from the page can't overwrite the event or end
// the play twice. An empty selection also ends the wait.
void SellCardsPlayerAction::OnCardsSelected(const std::vector<int>& cards)
{
    if (!m_WaitingForSell) return;
    m_WaitingForSell = false;
    GameActionEventPtr event = GetActionEvent();
    event->Cards = cards;
    ConsumeEndOfPlayCallback();
}

// The hand, the discard pile and the money are all changed before the display sequence is built,
// so the model doesn't depend on the animation.
void SellCardsPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event, PlayerActionCallback callback)
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    QV_PlayerBoardData* board = data ? data->GetPlayerBoardData(event->PlayerLocalID) : nullptr;
    if (!board) {
        Log::Error(Format("No board for player {0}: selling skipped", event->PlayerLocalID), s_LogTag());
        callback();
        return;
    }
    // Only cards that really left the hand are discarded and paid for: a record naming a card the player does not
    // hold earns nothing and puts no second copy on the pile.
    std::vector<int> cards;
    for (int id : event->Cards.value_or(std::vector<int>{}))
        if (board->RemoveCardFromHand(id) != -1) cards.push_back(id);
    ActionModelContext context(m_Service, data);
    data->DiscardActionCards(cards, context);
    // Pays by the cards removed, not by those recorded. With three ids recorded, one of them not
    // held, and a price of 1, the income is 2.
    const int income = GetSellPrice() * static_cast<int>(cards.size());
    board->ResourceBank->GetResourceByType(EResourceType::MegaCredit)->IncrementQuantityValue(income);
    HudActionSequence sequence(ViewsOf(m_Service).ScoreView, !ShouldSkipAnimation());
    // The change is negative, and the size beside it is the hand after the sale, as the cards were
    // removed above.
    sequence.AppendHandCardsChange(event->PlayerLocalID, -static_cast<int>(cards.size()),
                                   static_cast<int>(board->HandCards.size()));
    sequence.AppendResourceChange(event->PlayerLocalID, EResourceType::MegaCredit, income);
    // The callback is handed to the sequence and not called here, so play goes on when the
    // sequence says so.
    sequence.Play(std::move(callback));
}
