// The card actions pop-up: one row per repeatable card action of a player, each with its use button, the total,
// and the payment panel the rows share. In re-use mode (a card that replays an action) only replayable actions
// are listed and the pop-up cannot be closed without choosing one.
#pragma once

#include <map>
#include <vector>

#include "ui/common/MultiTabPage.h"
#include "ui/common/PageBase.h"

class PlayerAction;
class QV_Game;
class QV_Player;

namespace UI {

class CardActionElement;
class CardCostDecreaseController;
class TradeActionElement;

class CardActionsPopup : public PageBase {
public:
    class CardCollectionPageParameters : public IntValuePageParameters {
    public:
        bool IsFromReUseAction = false;
        static CardCollectionPageParameters* Create(int playerId, bool reuse);
        PageBase::PageParameters* CreateCopy() const override { return Create(Value, IsFromReUseAction); }
        void Reset() override
        {
            IntValuePageParameters::Reset();
            IsFromReUseAction = false;
        }
    };

    static CardActionsPopup* Build(engine::Transform* parent);
    // The card ids listed, each with its count (1).
    std::map<int, int> GetCardCollection(int playerLocalId) const;
    void SelectedAction(PlayerAction* blueCardAction, const std::map<EResourceType, int>& resourcesToConvert,
                        int cardToPickFrom);
    void EnableActions();
    void ForceActivateButton();
    void OnCloseButtonClick() override;
    bool OnBackButtonClick() override;
    void OnRowPressed(const CardActionElement* row);
    bool IsReUseAction() const { return m_IsReUseAction; }
    const std::vector<CardActionElement*>& Rows() const { return m_CardInfoElements; }
    // The trade row, first in a game with Hestrel tiles; none otherwise.
    TradeActionElement* TradeRow() const { return m_TradeRow; }
    bool IsListeningToOverlay() const { return m_OverlayToken != 0; }

protected:
    void InitializePage() override;
    void ResetPage() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::RectTransform* CardInfoContainer = nullptr;
    engine::Text* CardInfoQuantity = nullptr;
    engine::GameObject* NothingAvailableText = nullptr;
    CardCostDecreaseController* DecreaseCostController = nullptr;
    engine::Button* m_CloseButton = nullptr;
    engine::Text* m_TitleText = nullptr;
    std::vector<CardActionElement*> m_CardInfoElements;
    TradeActionElement* m_TradeRow = nullptr;
    engine::EventToken m_OverlayToken = 0;
    int m_PlayerId = 0;
    bool m_IsReUseAction = false;
    int m_RefreshFrames = 0;
};

}  // namespace UI
