// The action pop-up over the HUD: the standard projects, milestones and awards panels behind three tabs, the
// tooltip they share and the heat-payment control. The top action buttons open it on one panel and switch it.
#pragma once

#include "actions/PlayerAction.h"
#include "ui/common/PageBase.h"
#include "ui/hud/ActionPanelBase.h"

namespace UI {

class CardCostDecreaseController;
class HidePageOnPlayerEndTurn;

class ActionPopupPage : public PageBase {
public:
    class Parameters : public PageBase::PageParameters {
    public:
        EActionType Type = EActionType::StandardProject;
        static Parameters* Create(EActionType type);
        PageParameters* CreateCopy() const override { return Create(Type); }
        void Reset() override { Type = EActionType::StandardProject; }
    };

    static ActionPopupPage* Build(engine::Transform* parent);
    void ActivatePopup(EActionType type);
    // The next (1) or previous (-1) tab, wrapping round.
    void OpenNeighbourTab(int direction);
    ActionPanelBase* CurrentPanel() const;
    ActionPanelBase* PanelOf(EActionType type) const;
    CardCostDecreaseController* HeatController() const { return m_DecreaseCostController; }
    // Closes the pop-up when any seat ends its turn.
    HidePageOnPlayerEndTurn* hidePageOnPlayerEndTurn = nullptr;
    TooltipPanel* Tooltip() const { return m_Tooltip; }
    bool OnBackButtonClick() override;

protected:
    void InitializePage() override;
    void ResetPage() override;
    void Update() override;

private:
    void BuildPanels();
    engine::RectTransform* m_Window = nullptr;
    std::vector<engine::Button*> m_TabButtons;
    StandardProjectsPanel* m_StandardProjects = nullptr;
    MilestonesPanel* m_Milestones = nullptr;
    AwardsPanel* m_Awards = nullptr;
    TooltipPanel* m_Tooltip = nullptr;
    CardCostDecreaseController* m_DecreaseCostController = nullptr;
    EActionType m_Current = EActionType::StandardProject;
    const void* m_BuiltFor = nullptr;
    int m_RefreshFrames = 0;
};

}  // namespace UI
