// Which card of which player loses (or receives) resources, or no card at all: one row of cards per player. The
// selection starts at "none" on every opening and confirm stays disabled until a valid card (or the no-one row)
// is chosen.
#pragma once

#include <functional>
#include <vector>

#include "model/QV_RulesTypes.h"
#include "ui/cards/ChoicePageBase.h"

namespace UI {

class PlayerCardResourceElement;

class OpponentCardResourcePage : public ChoicePageBase {
public:
    class PageParameters : public PageBase::PageParameters {
    public:
        std::vector<int> PlayerIDs;
        std::function<void(int playerId, int cardId)> OnConfirmCallback;
        EResourceType ResourceToAdd = EResourceType::None;
        ETagType RequiredTag = ETagType::None;
        int AmountToAdd = 0;
        int MinimumAmountNeeded = 0;
        int CardOrigin = -1;
        bool ExcludeOrigin = false;
        static PageParameters* Create(std::vector<int> players, EResourceType resource, int amount, int minimum,
                                      ETagType tag, std::function<void(int, int)> callback, int origin, bool exclude);
        PageBase::PageParameters* CreateCopy() const override
        {
            return Create(PlayerIDs, ResourceToAdd, AmountToAdd, MinimumAmountNeeded, RequiredTag, OnConfirmCallback,
                          CardOrigin, ExcludeOrigin);
        }
        void Reset() override;
    };

    static constexpr int NoOne = -2;

    static OpponentCardResourcePage* Build(engine::Transform* parent);
    void OnCardElementSelected(int playerId, int cardId);
    // Chooses the first card that can be chosen, over the rows in order.
    void HighlightFirstCardResource();
    int SelectedPlayerId() const { return selectedPlayerID; }
    int SelectedCardId() const { return selectedCardID; }
    const std::vector<PlayerCardResourceElement*>& Rows() const { return playerCardResourceElements; }

protected:
    void InitializePage() override;
    void ResetPage() override;
    void Confirm() override;

private:
    void RefreshConfirm();
    std::vector<PlayerCardResourceElement*> playerCardResourceElements;
    std::function<void(int, int)> callback;
    int selectedCardID = -1;
    int selectedPlayerID = NoOne;
    int m_AmountToAdd = 0;
};

}  // namespace UI
