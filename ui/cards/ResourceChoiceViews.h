// The views through which the resource, choice and copy-production actions ask a local human: they push the
// decision pages with the request, and each page answers once through the request's callback. (The award to fund
// is asked on the HUD's awards panel.)
#pragma once

#include "actions/CardPagePresenter.h"
#include "actions/CopyProductionPlayerAction.h"
#include "actions/IResourceChoicePages.h"

namespace UI {

class ResourceChoiceViews : public IResourceChoicePages, public ICopyProductionPage, public ICardPagePresenter {
public:
    static ResourceChoiceViews& Instance();
    static void Register();

    // IResourceChoicePages
    void ShowResourcePayment(EResourceType baseResource, EResourceType paymentResource, int baseCost,
                             const GameActionEventPtr& event, int titleTileType, const char* descriptionKey,
                             std::function<void(int cost, int reductionAmount)> onPaid) override;
    void ShowOpponentCardResource(const std::vector<int>& playerIds, EResourceType resource, int amount,
                                  int minimumAmountNeeded, ETagType requiredTag, int cardOrigin, bool excludeOrigin,
                                  std::function<void(int playerId, int cardId)> onChosen) override;
    void ShowPlayerCardResource(int playerId, int cardId, int cardIdToIgnore, EResourceType resource, int quantity,
                                int minimumResourcesNeeded, ETagType requiredTag,
                                std::function<void(int cardId)> onChosen) override;
    void ShowChooseResourceToConvert(int playerId, int cardId, int total, EResourceType resource, bool isProduction,
                                     std::function<void(int conversions)> onChosen) override;
    void PopChooseResourceToConvert() override;
    bool ShowStealResource(const std::vector<int>& playerIds, EResourceType resource, bool isProduction, int amount,
                           bool forceShow, std::function<void(int playerId)> onChosen) override;

    // ICopyProductionPage
    void Show(const std::vector<CopyProductionCardData>& candidates, std::function<void(int)> onSelected) override;

    // ICardPagePresenter
    void ShowOpponentCardPage(int owner, int cardId, bool isCardAction, const std::string& title,
                              std::function<void()> onClosed) override;
    bool ShowActionChoicePage(int owner, int cardId, const std::vector<PlayerAction*>& choices,
                              ChoiceCallback onChosen) override;
    void PopActionChoicePage() override;
    void ShowPlayerTray(bool cardHandActive) override;
};

}  // namespace UI
