// The side panels of the action pop-up: standard projects, milestones and awards, each a list of elements
// sharing the tooltip and the heat-payment control. Milestones and awards are made from the running game's board.
#pragma once

#include <vector>

#include "ui/hud/AchievementElementBase.h"
#include "ui/hud/TooltipPanel.h"

namespace UI {

class CardCostDecreaseController;

class ActionPanelBase : public TogglePanel {
public:
    std::vector<ActionElementBase*> m_ActionElements;
    TooltipPanel* m_TooltipPanel = nullptr;
    CardCostDecreaseController* m_DecreaseCostController = nullptr;

    void ShowPanel(bool show) override;
    void UpdateElements();
    // The element whose use button was pressed: the others leave their heat-payment mode.
    void OnElementClicked(ActionElementBase& element);
    ActionElementBase* Element(int elementType) const;

protected:
    void OnDisable() override;
};

class StandardProjectsPanel : public ActionPanelBase {
public:
    static StandardProjectsPanel* Build(engine::Transform* parent, TooltipPanel* tooltip,
                                        CardCostDecreaseController* controller);
};

class AchievementPanelBase : public ActionPanelBase {
public:
    engine::Text* m_RewardAmountText = nullptr;
    std::vector<engine::Image*> AchievementCompletionIndicators;
    virtual int GetPurchasedAmount() const = 0;
    void ShowPanel(bool show) override;

protected:
    void BuildIndicators(engine::Transform* root, int count);
};

class MilestonesPanel : public AchievementPanelBase {
public:
    static MilestonesPanel* Build(engine::Transform* parent, TooltipPanel* tooltip,
                                  CardCostDecreaseController* controller);
    int GetPurchasedAmount() const override;
    void ShowPanel(bool show) override;
};

class AwardsPanel : public AchievementPanelBase {
public:
    static AwardsPanel* Build(engine::Transform* parent, TooltipPanel* tooltip, CardCostDecreaseController* controller,
                              bool fundAward = false);
    int GetPurchasedAmount() const override;
    void ShowPanel(bool show) override;
    void InitializeFundAwardElements(int costToBuy, std::function<void(int)> callback);
};

}  // namespace UI
