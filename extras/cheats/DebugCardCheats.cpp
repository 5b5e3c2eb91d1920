/*
 * Changes hands, card resources and the two project card piles directly in the running game's
 * data. Most hand commands end in one helper that adds cards to a seat, and they build on each
 * other: replacing a hand clears it and then adds copies. Each command looks up the game afresh
 * and does nothing when the part it needs is absent. A change is followed by turning the replay
 * off.
 */
#include "extras/cheats/DebugCardCheats.h"

#include <algorithm>

#include "extras/cheats/DebugCheatTarget.h"
#include "extras/cheats/DebugGameCheats.h"
#include "flow/QV_Game.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "model/QV_CardData.h"
#include "model/QV_GameData.h"
#include "model/QV_GameDataSet.h"
#include "model/QV_PlayerBoardData.h"

namespace {

// A missing data set or an unknown card counts as untagged, so the pile command below keeps such a
// card.
bool HasTag(const QV_GameDataSet* dataSet, int cardId, ETagType tag)
{
    const QV_CardData* card = dataSet ? dataSet->Cards.GetCardById(cardId) : nullptr;
    return card && std::find(card->Tags.begin(), card->Tags.end(), tag) != card->Tags.end();
}

// The single way into a hand for these commands. The cards go in with one call, and the replay is
// turned off only if they were really added.
void AddCards(int playerId, const std::vector<int>& cards)
{
    QV_PlayerBoardData* board = DebugCheatTarget::Board(playerId);
    IGameModelContext* context = DebugCheatTarget::Context();
    if (!board || !context) return;
    board->AddCardsToHand(cards, *context);
    DebugCheatTarget::DisableReplay();
}

}  // namespace

void DebugCardCheats::AddCard(int aPlayerID, int aCardID) { AddCards(aPlayerID, {aCardID}); }

void DebugCardCheats::ClearPlayerHand(int aPlayerID)
{
    QV_PlayerBoardData* board = DebugCheatTarget::Board(aPlayerID);
    if (!board) return;
    board->ClearCardsFromHand();
    DebugCheatTarget::DisableReplay();
}

void DebugCardCheats::AddCardResource(int aPlayerID, int aCardID, int aAmount)
{
    QV_Game* game = DebugCheatTarget::Game();
    QV_PlayerBoardData* board = DebugCheatTarget::Board(aPlayerID);
    const QV_CardData* card = game && game->DataSet() ? game->DataSet()->Cards.GetCardById(aCardID) : nullptr;
    // The card itself decides which resource it gets; the caller chooses only the amount.
    if (!board || !card || !card->CanHoldResource) return;
    ::AddCardResource(ActionContextOf(game), *board, aCardID, card->HeldResource, aAmount);
    DebugCheatTarget::DisableReplay();
}

void DebugCardCheats::AddCardFromTo(int aPlayerID, bool aToEraseHand, int aFromCardID, int aToCardID)
{
    // Checked before the hand is emptied, so a reversed range or an unknown seat leaves the hand
    // as it was. From 10 to 13 adds 10, 11 and 12; equal ends add nothing but still empty the hand
    // when asked.
    if (aToCardID < aFromCardID || !DebugCheatTarget::Board(aPlayerID)) return;
    if (aToEraseHand) ClearPlayerHand(aPlayerID);
    for (int id = aFromCardID; id < aToCardID; ++id) AddCard(aPlayerID, id);
}

void DebugCardCheats::AddEveryCardToHand(int PlayerID)
{
    QV_Game* game = DebugCheatTarget::Game();
    if (!game || !game->DataSet()) return;
    std::vector<int> ids;
    for (const QV_ProjectCardData* card : game->DataSet()->Cards.Cards())
        if (card) ids.push_back(card->CardId);
    AddCards(PlayerID, ids);
}

void DebugCardCheats::AddCardToHandMultipleTimes(int playerID, int cardID, int amount)
{
    // Also guards the conversion below, where a negative amount would turn into a huge size.
    if (amount < 1) {
        Orvo::Log::Error(Orvo::Format("Cannot add {0} cards to hand, please try a positive amount.", amount));
        return;
    }
    AddCards(playerID, std::vector<int>(static_cast<std::size_t>(amount), cardID));
}

void DebugCardCheats::ReplaceCardsInHand(int playerID, int cardID)
{
    QV_PlayerBoardData* board = DebugCheatTarget::Board(playerID);
    if (!board) return;
    // Counted before the hand is cleared. An empty hand gives 0, which the next command refuses
    // with a logged error.
    const int count = static_cast<int>(board->HandCards.size());
    ClearPlayerHand(playerID);
    AddCardToHandMultipleTimes(playerID, cardID, count);
}

void DebugCardCheats::LeaveOnlyOneCardWithTagInActionAndDiscardedCardsDecks(ETagType aTagType)
{
    QV_Game* game = DebugCheatTarget::Game();
    QV_GameData* data = DebugCheatTarget::Data();
    if (!game || !data) return;
    const QV_GameDataSet* dataSet = game->DataSet();
    // The deck's top is its last entry.
    const std::vector<int> deck = data->ActionCardsDeck;
    // Both piles are copied first, because the clearing call below empties the originals and also
    // turns the replay off.
    const std::vector<int> discarded = data->DiscardedCards;
    ClearActionAndDiscardedCardsDecks();
    // Shared by both loops: once the deck has supplied its tagged card, every tagged card in the
    // discard pile is dropped.
    bool kept = false;
    for (auto it = deck.rbegin(); it != deck.rend(); ++it) {
        const bool tagged = HasTag(dataSet, *it, aTagType);
        if (tagged && kept) continue;
        kept = kept || tagged;
        data->ActionCardsDeck.push_back(*it);
    }
    for (int card : discarded) {
        const bool tagged = HasTag(dataSet, card, aTagType);
        if (tagged && kept) continue;
        kept = kept || tagged;
        data->DiscardedCards.push_back(card);
    }
}

void DebugCardCheats::ClearActionAndDiscardedCardsDecks()
{
    QV_GameData* data = DebugCheatTarget::Data();
    if (!data) return;
    data->ActionCardsDeck.clear();
    data->DiscardedCards.clear();
    DebugCheatTarget::DisableReplay();
}

std::vector<int> DebugCardCheats::GetPlayerList() { return DebugGameCheats::GetPlayerList(); }

std::vector<int> DebugCardCheats::GetCardsThatCanHoldResources()
{
    QV_Game* game = DebugCheatTarget::Game();
    std::vector<int> ids;
    if (!game || !game->DataSet()) return ids;
    for (const QV_ProjectCardData* card : game->DataSet()->Cards.Cards())
        if (card && card->CanHoldResource) ids.push_back(card->CardId);
    return ids;
}

std::vector<ETagType> DebugCardCheats::GetTagList() { return DebugGameCheats::GetTags(); }
