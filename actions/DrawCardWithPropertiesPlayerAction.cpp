/*
 * Turns over cards one at a time until enough of them match a wanted tag or icon, keeps those and
 * discards the others. Init selects one of the two criteria, and Matches applies it both to the
 * check whether a search can succeed and to the search itself. The handler repeats that check on
 * the current state, then rewrites the event with the cards it discarded and the number it found.
 * The display comes last, once hand and piles are settled.
 */
#include "actions/DrawCardWithPropertiesPlayerAction.h"

#include <algorithm>

#include "actions/ActionContext.h"
#include "actions/ActionModelContext.h"
#include "actions/ICardActionViews.h"
#include "actions/IScoreActionView.h"
#include "model/AIPlayerDynamicValues.h"
#include "model/QV_CardData.h"
#include "model/QV_CardEffect.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"

namespace {

// A template because card actions and passive effects are asked the same questions without a
// shared parameter type here.
template <typename Component>
bool CarriesIcon(const Component& component, EResourceType icon)
{
    // These three icons have queries of their own; a negative answer still falls through to the
    // resource bits.
    if (icon == EResourceType::VovavedavuroRate && component.HaveTRAction()) return true;
    if (icon == EResourceType::CardDraw && component.HaveDrawAction()) return true;
    if (icon == EResourceType::TradeFleet && component.HaveGainTradeFleetAction()) return true;
    const int bits = static_cast<int>(icon);
    // Every bit of the icon must be present: an icon of value 6 is not met by resources of 2, but
    // is by 7.
    return (static_cast<int>(component.GetResourcesOnAction()) & bits) == bits;
}

}  // namespace

void DrawCardWithPropertiesPlayerAction::Init(const PlayerActionCreationArgs& args, int amount, ETagType tag)
{
    PlayerAction::Init(args);
    m_AmountToDraw = amount;
    m_TagToDraw = tag;
    // The unused criterion is set to None and the flag records which one counts, so nothing from
    // an earlier setup can steer the search.
    m_ResourceToDraw = EResourceType::None;
    isTag = true;
}

void DrawCardWithPropertiesPlayerAction::Init(const PlayerActionCreationArgs& args, int amount, EResourceType icon)
{
    PlayerAction::Init(args);
    m_AmountToDraw = amount;
    m_TagToDraw = ETagType::None;
    m_ResourceToDraw = icon;
    isTag = false;
}

void DrawCardWithPropertiesPlayerAction::Reset()
{
    actionEvent.reset();
    m_AmountToDraw = 0;
    m_TagToDraw = ETagType::None;
    m_ResourceToDraw = EResourceType::None;
    isTag = false;
    PlayerAction::Reset();
}

// None asks for a card without tags and Any for one with at least one; neither is looked up in the
// tag list.
bool DrawCardWithPropertiesPlayerAction::CardContainsTag(const QV_CardData& card, ETagType tag)
{
    if (tag == ETagType::None) return card.Tags.empty();
    if (tag == ETagType::Any) return !card.Tags.empty();
    return std::find(card.Tags.begin(), card.Tags.end(), tag) != card.Tags.end();
}

bool DrawCardWithPropertiesPlayerAction::CardActionsContainResource(const QV_CardData& card, EResourceType icon)
{
    for (const auto& action : card.Actions)
        if (action && CarriesIcon(*action, icon)) return true;
    return false;
}

bool DrawCardWithPropertiesPlayerAction::CardEffectsContainResource(const QV_CardData& card, EResourceType icon)
{
    // Passive effects are read from project cards only; another kind of card never matches through
    // its effects.
    const auto* project = dynamic_cast<const QV_ProjectCardData*>(&card);
    if (!project) return false;
    for (const auto& effect : project->PassiveEffects)
        if (effect && CarriesIcon(*effect, icon)) return true;
    return false;
}

bool DrawCardWithPropertiesPlayerAction::CardContainsResource(const QV_CardData& card, EResourceType icon)
{
    // Victory points are decided by the card's own victory point effect alone, without looking at
    // its actions or passive effects.
    if ((static_cast<int>(icon) & static_cast<int>(EResourceType::VictoryPoint)) != 0)
        return card.VictoryPointEffect != nullptr;
    return CardActionsContainResource(card, icon) || CardEffectsContainResource(card, icon);
}

bool DrawCardWithPropertiesPlayerAction::Matches(int cardId) const
{
    const QV_GameDataSet* dataSet = m_Service ? m_Service->GetGameDataSet() : nullptr;
    const QV_CardData* card = dataSet ? dataSet->GetCardById(cardId) : nullptr;
    // An id the data set does not know counts as no match, so a search discards it like any other
    // miss.
    if (!card) return false;
    return isTag ? CardContainsTag(*card, m_TagToDraw) : CardContainsResource(*card, m_ResourceToDraw);
}

bool DrawCardWithPropertiesPlayerAction::AnyRemainingCardMatches()
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    if (!data) return false;
    // Both the deck and the discard pile are searched, on copies, so looking does not disturb
    // them.
    const std::vector<int> deck = data->GetActionCardsDeckCopy();
    const std::vector<int> discard = data->GetDiscardedCardsCopy();
    return std::any_of(deck.begin(), deck.end(), [this](int id) { return Matches(id); }) ||
           std::any_of(discard.begin(), discard.end(), [this](int id) { return Matches(id); });
}

bool DrawCardWithPropertiesPlayerAction::IsExistCardWithPropertyInRemainingCards(ETagType tag)
{
    // Matches reads its criterion from the members, so they are swapped for the query and put back
    // afterwards. An early return in between would leave the action searching for the wrong thing.
    const ETagType kept = m_TagToDraw;
    const bool keptIsTag = isTag;
    m_TagToDraw = tag;
    isTag = true;
    const bool found = AnyRemainingCardMatches();
    m_TagToDraw = kept;
    isTag = keptIsTag;
    return found;
}

bool DrawCardWithPropertiesPlayerAction::IsExistCardWithPropertyInRemainingCards(EResourceType icon)
{
    // Same swap as for the tag query, on the icon member; the tag member can stay because the flag
    // makes Matches ignore it.
    const EResourceType kept = m_ResourceToDraw;
    const bool keptIsTag = isTag;
    m_ResourceToDraw = icon;
    isTag = false;
    const bool found = AnyRemainingCardMatches();
    m_ResourceToDraw = kept;
    isTag = keptIsTag;
    return found;
}

bool DrawCardWithPropertiesPlayerAction::EvaluateCanPlayActionSpecific()
{
    QV_GameData* data = m_Service ? m_Service->GetGameData() : nullptr;
    // The cheap count comes first and saves copying and scanning empty piles.
    if (!data || data->CountRemaningActionCard() == 0) return false;
    return isTag ? IsExistCardWithPropertyInRemainingCards(m_TagToDraw)
                 : IsExistCardWithPropertyInRemainingCards(m_ResourceToDraw);
}

float DrawCardWithPropertiesPlayerAction::EvaluateAIValueSpecific()
{
    AIPlayerDynamicValues* values = PlayerDynamicValues();
    if (!values) return 0.f;
    // Each wanted card is worth a free card plus the bonus for its tag: (3 + 1) * 2 = 8 for two
    // cards. An icon search passes None as the tag.
    return (values->FreeCardValue + values->GetBonusByTagType(m_TagToDraw)) * static_cast<float>(m_AmountToDraw);
}

GameActionEventPtr DrawCardWithPropertiesPlayerAction::CreateActionEventSpecific()
{
    GameActionEventPtr event = NewEvent(EActionType::DrawCardWithTag);
    event->Quantity = m_AmountToDraw;
    event->TagType = static_cast<std::int32_t>(isTag ? m_TagToDraw : ETagType::None);
    // Created empty: the handler lists the discarded cards here, and an empty list with quantity 0
    // marks a search that has nothing to replay.
    event->Cards.emplace();
    actionEvent = event;
    return event;
}

void DrawCardWithPropertiesPlayerAction::HandleGameActionEvent(const GameActionEventPtr& event,
                                                               PlayerActionCallback callback)
{
    // A search that revealed cards but found none is logged with quantity 0: it is replayed all the same, so the
    // replay reveals and discards what the first play did.
    const bool revealedBefore = event->Cards && !event->Cards->empty();
    // The playability check is repeated because the piles may have changed since the event was
    // created.
    if ((event->Quantity == 0 && !revealedBefore) || !EvaluateCanPlayActionSpecific()) {
        callback();
        return;
    }
    QV_GameData* data = m_Service->GetGameData();
    ActionModelContext context(m_Service, data);
    // The revealed cards are written anew into the played event, live or replayed alike.
    if (!event->Cards) event->Cards.emplace();
    event->Cards->clear();
    std::vector<int> kept;
    for (int i = 0; i < data->CountRemaningActionCard();) {
        const std::vector<int> drawn = data->DrawActionCards(1, context);
        // An empty draw ends the search; reading the front of an empty list would be undefined.
        if (drawn.empty()) break;
        const int card = drawn.front();
        if (Matches(card)) {
            kept.push_back(card);
            // The limit comes from the action, not from the event's quantity, which may hold the
            // smaller result of an earlier play.
            if (static_cast<int>(kept.size()) >= m_AmountToDraw) break;
        } else {
            // Misses go to the discard at once, and only they are listed in the event; kept cards
            // appear just as the quantity.
            data->DiscardActionCards({card}, context);
            event->Cards->push_back(card);
        }
        ++i;
    }
    QV_PlayerBoardData* board = data->GetPlayerBoardData(event->PlayerLocalID);
    if (board) board->AddCardsToHand(kept, context);
    // Records what was found, not what was wanted: looking for 2 and finding 1 leaves 1. This
    // happens before the animation check, so the event ends up the same with or without a display.
    event->Quantity = static_cast<std::int32_t>(kept.size());
    if (ShouldSkipAnimation()) {
        callback();
        return;
    }
    // The kept cards are shown, then they arrive in the hand on the tray.
    const int player = event->PlayerLocalID;
    const int count = event->Quantity;
    const int handSize = board ? static_cast<int>(board->HandCards.size()) : 0;
    // Everything is captured by value because the view may run this later. The hand size already
    // includes the new cards, and the lambda is mutable so that it can move the callback out,
    // which makes it good for one call.
    auto arrive = [hud = ViewsOf(m_Service).ScoreView, player, count, handSize,
                   callback = std::move(callback)]() mutable {
        HudActionSequence sequence(hud, true);
        sequence.AppendHandCardsChange(player, count, handSize);
        sequence.Play(std::move(callback));
    };
    ICardActionViews* views = ViewsOf(m_Service).CardActionViews;
    // Without a view or without kept cards there is nothing to show, so the hand sequence starts
    // directly and still leads to the callback.
    if (!views || kept.empty()) {
        arrive();
        return;
    }
    views->ShowCards(player, kept, "Board/drawn", std::move(arrive));
}
