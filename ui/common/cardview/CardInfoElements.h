// The rows of the card collection pop-ups: one card of one player, which on hover shows the card's tooltip,
// its highlight and, for a card that takes resources from other players' cards, the tabs' resource panels.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"
#include "foundation/ResourceManager.h"
#include "model/QV_PlayerResourceDataBank.h"
#include "ui/common/PlayerTabsResourcePanels.h"
#include "ui/common/cardview/CardViewKit.h"
#include "ui/common/kit/CardInfoTooltipPanel.h"
#include "ui/common/kit/VictoryPointController.h"

class IncreaseVictoryPointEffect;

namespace UI::Cards {

class BaseCardInfoElement : public engine::MonoBehaviour,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler,
                            public Orvo::IResetInstance {
public:
    engine::GameObject* m_SelectionHighlight = nullptr;
    CardInfoTooltipPanel* m_TooltipPanel = nullptr;

    int CardId() const { return m_CardId; }
    int PlayerId() const { return m_PlayerId; }
    void SetDecreasingCost(bool decreasing) { m_IsDecreasingCost = decreasing; }

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void ResetInstance() override;
    virtual CardInfoTooltipPanel::ECardInfoTooltipMode GetCardInfoTooltipMode() const = 0;
    virtual void OnSelectionChanged(bool) {}
    virtual void Initialize(int cardId, int playerId, CardInfoTooltipPanel* tooltipPanel);
    void DisableOverEffect();
    void HandleResourcePanel();
    // The player looks at the board from the in-game page: no row's action may be used meanwhile.
    static bool IsInspectingBoard();

protected:
    bool m_IsDecreasingCost = false;
    int m_CardId = 0;
    int m_PlayerId = 0;
};

class CardVictoryPointsElement : public BaseCardInfoElement {
public:
    engine::Text* m_CardVPDescription = nullptr;
    UI::VictoryPointController* m_VictoryPointController = nullptr;

    CardInfoTooltipPanel::ECardInfoTooltipMode GetCardInfoTooltipMode() const override
    {
        return CardInfoTooltipPanel::ECardInfoTooltipMode::VictoryPoints;
    }
    void Initialize(int cardId, int playerId, const IncreaseVictoryPointEffect* rule,
                    CardInfoTooltipPanel* tooltipPanel);
    void ResetInstance() override;
};

}  // namespace UI::Cards
