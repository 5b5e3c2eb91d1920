// The tooltip of one card, corporation or trade: picture, title in the card kind's colours, tags, victory points,
// the resource the card holds and the text the mode asks for (action, effect, resource, victory points, trade).
#pragma once

#include <vector>

#include "engine/ui/Graphics.h"
#include "model/QV_CardData.h"
#include "ui/common/kit/TogglePanel.h"
#include "ui/common/kit/VictoryPointController.h"

class QV_PlayerBoardData;

namespace UI {

class CardInfoTooltipPanel : public TogglePanel {
public:
    enum class ECardInfoTooltipMode { Action = 0, Effect = 1, Resource = 2, VictoryPoints = 3, Trade = 4 };

    engine::Text* m_TitleText = nullptr;
    engine::Text* m_DescriptionText = nullptr;
    engine::Image* m_CardImage = nullptr;
    engine::GameObject* m_VictoryPointElement = nullptr;
    VictoryPointController* m_VictoryPointController = nullptr;
    engine::Image* m_CardHeader = nullptr;
    engine::Image* m_CardOutline = nullptr;
    std::vector<engine::Image*> m_CardTags;
    // The held resource: its icon and count.
    engine::GameObject* m_CardResourceUI = nullptr;
    engine::Image* m_CardResourceIcon = nullptr;
    engine::Text* m_CardResourceAmount = nullptr;
    std::string m_TradeTitleText = "Tooltip/Trade_title";
    std::string m_TradeDescriptionText = "Tooltip/Trade_description";
    std::string m_TradeSprite;

    bool m_IsInitialized = false;
    const QV_ProjectCardData* m_ProjectCardData = nullptr;
    const QV_CorporationData* m_CorporationData = nullptr;
    int m_PlayerID = -1;
    ECardInfoTooltipMode m_TooltipMode = ECardInfoTooltipMode::Action;
    bool m_IsTrade = false;

    // The project card when set, else the corporation; null (logged) when neither is.
    const QV_CardData* CardData() const;
    const QV_PlayerBoardData* PlayerBoardData() const;

    void Initialize(int cardId, int playerId, ECardInfoTooltipMode mode);
    void ShowPanel(bool show) override;

    // A hidden panel built in code under parent.
    static CardInfoTooltipPanel* Build(engine::Transform* parent);

private:
    std::string Description() const;
};

}  // namespace UI
