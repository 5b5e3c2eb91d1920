// The action pop-up over the HUD: the standard projects, milestones and awards panels behind three tabs, the
// tooltip they share and the heat-payment control. The top action buttons open it on one panel and switch it.
#pragma once

#include <functional>

#include "actions/PlayerAction.h"
#include "ui/common/PageBase.h"
#include "ui/hud/ActionPanelBase.h"

class GameFlow;
struct GameReplayStatusChangedArgs;
struct OtherPlayerHasPlayedArgs;

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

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
    EActionType GetActionType() const { return m_Current; }
    // The next (1) or previous (-1) tab, wrapping round.
    void OpenNeighbourTab(int direction);
    ActionPanelBase* CurrentPanel() const;
    ActionPanelBase* PanelOf(EActionType type) const;
    CardCostDecreaseController* HeatController() const { return m_DecreaseCostController; }
    // Closes the pop-up when any seat ends its turn.
    HidePageOnPlayerEndTurn* hidePageOnPlayerEndTurn = nullptr;
    TooltipPanel* Tooltip() const { return m_Tooltip; }
    // The shown panel plays its closing animation, at whose end the panel closes the pop-up; a request made
    // while the pop-up closes already is ignored.
    void OnCloseButtonClick() override;
    bool OnBackButtonClick() override;
    void OnGameReplayStatusChanged(GameFlow* sender, const GameReplayStatusChangedArgs& args);
    void OnOnlinePlayerHasPlayed(const OtherPlayerHasPlayedArgs& args);
    // Pops the pop-up: the end of a panel's closing animation.
    void ClosePanel();
    engine::Animator* AnimatorOf(EActionType type) const;
    engine::CanvasGroup* ButtonsGroup() const { return m_CanvasGroupButtons; }
    bool IsClosing = false;

protected:
    void InitializePage() override;
    void ResetPage() override;
    void Update() override;
    void OnEnable() override;
    void OnDestroy() override;
    void AfterEnterStack() override { AttachListeners(); }
    // The listeners go, the top action buttons lose their selected state and the tooltip hides.
    void BeforeExitStack() override;

private:
    void BuildPanels();
    void AttachListeners();
    void DetachListeners();
    engine::Animator* BuildAnimator(ActionPanelBase& panel);
    engine::RectTransform* m_Window = nullptr;
    std::vector<engine::Button*> m_TabButtons;
    StandardProjectsPanel* m_StandardProjects = nullptr;
    MilestonesPanel* m_Milestones = nullptr;
    AwardsPanel* m_Awards = nullptr;
    TooltipPanel* m_Tooltip = nullptr;
    engine::Animator* m_AnimatorStandardProject = nullptr;
    engine::Animator* m_AnimatorMilestones = nullptr;
    engine::Animator* m_AnimatorAwards = nullptr;
    engine::CanvasGroup* m_CanvasGroupButtons = nullptr;
    engine::EventToken m_OverlayToken = 0, m_HideToken = 0;
    // Stop listening to the shown game's replays and to its moves made on other devices.
    std::function<void()> m_StopReplay, m_StopOtherPlayer;
    bool m_Listening = false;
    CardCostDecreaseController* m_DecreaseCostController = nullptr;
    EActionType m_Current = EActionType::StandardProject;
    const void* m_BuiltFor = nullptr;
    int m_RefreshFrames = 0;
};

}  // namespace UI
