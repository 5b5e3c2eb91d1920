// The pages and pop-ups through which the card actions ask a local human. With no views installed the
// actions take no input of their own: the event player lets the AI choose, and messages close at once.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/QV_CardTypes.h"

// What a card page hands back when the player plays a card: the card and the resources spent on it.
struct CardPlayedParameters {
    int CardId = 0;
    std::map<EResourceType, int> ResourcesToConvert;
};

enum class ECardsToPlayMode { ViewHandCardsDuringAction, ViewOndrelCardsDuringAction };

class ICardActionViews {
public:
    virtual ~ICardActionViews() = default;

    // The sell page's sell: the marked cards. When the page is already open (the sell-patents project was
    // chosen from it) it finishes its sell at once.
    virtual void RequestCardsToSell(int playerId, bool fromSellPatentsProject,
                                    std::function<void(const std::vector<int>&)> onSold) = 0;
    // The discard pick among the cards (the card asking, the number to discard; a forced discard cannot be
    // cancelled, any other may end with no card); false when no page can show it.
    virtual bool RequestCardsToDiscard(int /*playerId*/, int /*cardId*/, const std::vector<int>& /*cards*/,
                                       int /*count*/, bool /*forced*/,
                                       std::function<void(const std::vector<int>&)> /*onPicked*/)
    {
        return false;
    }
    // The card view listing cards to play from; each played card is handed to onPlayed.
    virtual void ShowCardsToPlay(int playerId, ECardsToPlayMode mode, const std::vector<int>& cards,
                                 std::function<void(const CardPlayedParameters&)> onPlayed) = 0;
    // The optional play confirmation ("GameMessage/CardPlayConfirm" with the card's name); answers yes at once
    // when the player's settings or the tutorial skip it.
    virtual void ConfirmCardPlay(int playerId, int cardId, std::function<void(bool)> answer) = 0;
    // Closes the card pages after a confirmed play and disables the HUD's functions.
    virtual void CloseCardPagesForPlay() = 0;
    // A yes-only message pop-up; every button closes it.
    virtual void ShowMessage(const std::string& textKey, std::function<void()> closed) = 0;
    // Shows cards to the player under a title key; closed is called when the page closes.
    virtual void ShowCards(int playerId, const std::vector<int>& cards, const std::string& titleKey,
                           std::function<void()> closed) = 0;
    // Opens the card-actions pop-up in reuse mode (once any open one has closed).
    virtual void OpenCardActionsForReuse(int playerId) = 0;

    // The "no card to play" pop-up through the game's views; done runs when it closes, at once when
    // there are none or a replay runs.
    static void ShowNoCardToPlay(ICardActionViews* views, bool isReplay, std::function<void()> done);
};
