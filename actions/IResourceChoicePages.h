// The pages on which a local human completes a resource change: paying heat with floaters, picking a card to
// receive or lose a card resource, and choosing how many units to convert. The interface installs them; without
// them (tests, headless games) the actions ask no page and the AI's choice stands in. A page may open later (on
// the next frame) and answers once through its callback on the main thread.
#pragma once

#include <functional>
#include <vector>

#include "model/GameActionEvent.h"
#include "model/QV_RulesTypes.h"

class IResourceChoicePages {
public:
    virtual ~IResourceChoicePages() = default;

    // Covers baseCost units of the base resource partly with the payment resource; the answer is the amount paid
    // in the base resource and the amount covered by the payment resource, in units of the base resource.
    virtual void ShowResourcePayment(EResourceType baseResource, EResourceType paymentResource, int baseCost,
                                     const GameActionEventPtr& event, int titleTileType, const char* descriptionKey,
                                     std::function<void(int cost, int reductionAmount)> onPaid) = 0;
    // A card of one of the players that holds the resource (at least the minimum, with the tag when one is given,
    // not the origin card when it is excluded); a player below 1 and a card 0 mean nothing was chosen.
    virtual void ShowOpponentCardResource(const std::vector<int>& playerIds, EResourceType resource, int amount,
                                          int minimumAmountNeeded, ETagType requiredTag, int cardOrigin,
                                          bool excludeOrigin,
                                          std::function<void(int playerId, int cardId)> onChosen) = 0;
    // One of the player's own cards for the change (never cardIdToIgnore).
    virtual void ShowPlayerCardResource(int playerId, int cardId, int cardIdToIgnore, EResourceType resource,
                                        int quantity, int minimumResourcesNeeded, ETagType requiredTag,
                                        std::function<void(int cardId)> onChosen) = 0;
    // How many units of the resource, at most total, to convert; the HUD shows the player's tray with the card
    // hand inactive while the page is open.
    virtual void ShowChooseResourceToConvert(int playerId, int cardId, int total, EResourceType resource,
                                             bool isProduction, std::function<void(int conversions)> onChosen) = 0;
    virtual void PopChooseResourceToConvert() {}
    // The player to take the resource (or production) from: -1 the neutral player, -2 no one. False when no page
    // can show it.
    virtual bool ShowStealResource(const std::vector<int>& /*playerIds*/, EResourceType /*resource*/,
                                   bool /*isProduction*/, int /*amount*/, bool /*forceShow*/,
                                   std::function<void(int playerId)> /*onChosen*/)
    {
        return false;
    }
    // Removes every tile highlight of the planet board view.
    virtual void UnhighlightAllTiles() {}
};
