// The tooltip beside the standard projects, milestones and awards panels: the title and description of the
// element under the pointer and, for a milestone or an award, the seats ranked by their progress on it.
#pragma once

#include <utility>
#include <vector>

#include "actions/PlayerAction.h"
#include "engine/ui/Graphics.h"
#include "ui/common/kit/TogglePanel.h"
#include "ui/hud/BasePlayerTab.h"

namespace UI {

class TooltipPanel : public TogglePanel {
public:
    struct PlayerLeaderboardTabInfo {
        BasePlayerTab* LeaderboardTab = nullptr;
        int Value = 0;
    };

    engine::Text* TitleText = nullptr;
    engine::Text* DescriptionText = nullptr;
    engine::Image* Background = nullptr;
    engine::GameObject* m_LeaderboardTabContainer = nullptr;
    std::vector<PlayerLeaderboardTabInfo> m_LeaderboardTabs;

    static TooltipPanel* Build(engine::Transform* parent, float x, float y, float w, float h);
    void SetTooltipInfo(EActionType type, int elementType);
    void SetInfo(const std::string& titleKey, const std::string& descriptionKey, engine::Color background);
    void SetLeaderboardInfo(EActionType type, int elementType);
};

}  // namespace UI
