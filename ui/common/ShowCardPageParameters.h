// The parameters of the pages that show one player's cards one after another (the opponent card display and the
// log's card pop-up): pooled, so both the card pages and the log push them by page value.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/common/PageBase.h"

namespace UI {

struct OpponentCardData {
    int CardID = 0;
    bool IsBlueCardAction = false;
};

class ShowCardPageParameters : public PageBase::PageParameters {
public:
    int PlayerID = 0;
    std::shared_ptr<std::vector<OpponentCardData>> Cards;
    std::string TitleLocID;
    std::function<void()> OnComplete;

    static ShowCardPageParameters* Create(int playerId, int cardId, bool isBlueCardAction, const std::string& title,
                                          std::function<void()> onComplete);
    static ShowCardPageParameters* Create(int playerId, std::vector<OpponentCardData> cards, const std::string& title,
                                          std::function<void()> onComplete);
    static ShowCardPageParameters* Create(int playerId, const std::vector<int>& cardIds, bool isBlueCardAction,
                                          const std::string& title, std::function<void()> onComplete);
    PageBase::PageParameters* CreateCopy() const override;
    void Reset() override;
};

}  // namespace UI
