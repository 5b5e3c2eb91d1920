// Hover (mouse) and held-touch tooltips of widgets and board tiles: after a delay the trigger's panel shows beside
// its target, one tooltip at a time, and it closes when the pointer leaves, the widget hides or the next touch.
#pragma once

#include <memory>
#include <vector>

#include "app/InputData.h"
#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "ui/common/EPage.h"
#include "ui/common/kit/KitTypes.h"

namespace UI {

class TooltipTrigger : public engine::MonoBehaviour,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler {
public:
    static constexpr const char* TooltipSound = "SFX_MOUSEOVER_TOOLTIP";

    // Raised each time the panel is shown or hidden (true when it is active in the scene).
    engine::Event<bool> OnTooltipActive;

    engine::WeakRef<engine::GameObject> TooltipPanel, TooltipPanelPc, TooltipIndicator, TooltipInfoIcon;
    bool hasToClick = false;
    bool centerTooltip = false;
    bool bypassBlackOverlay = false;
    std::vector<EPage> PageExceptionArr{EPage::ViewPlayerCardsPage};
    float m_TooltipDelay = 0.5f;

    // Board tiles (filled at run time by the board).
    bool enableTileTooltip = false;
    bool enableTileOutline = false;
    engine::WeakRef<engine::GameObject> panelBonus, normalPanel;
    bool activatePanel = false;
    EGridTileType m_gridTileType = EGridTileType::Invalid;

    // The trigger whose tooltip is pending or shown.
    static TooltipTrigger* CurrentlyEnabledTooltip();

    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnTouchDownTrigger(Fennick::InputModule::InputData& data);
    void OnTouchUpTrigger(Fennick::InputModule::InputData& data);
    // Click-only triggers: toggles this panel, hiding the last one another click-only trigger showed.
    void OnClick();

    // Closes this trigger's tooltip (pending or shown); click-only triggers are not closed this way.
    void DisableTooltip();
    bool HasTooltipEnabled() const;
    bool CanOpenTooltip() const;
    bool IsTooltipAvailable() const;
    bool IsExceptionPageShown() const;
    void UpdateTooltipAndSelection(bool selected);
    void UpdateToolTipPos() {}

    void InitSpecialTooltip(engine::GameObject* panel, EGridTileType type);
    void ClearTileOutline();
    void ResetMaterialSaved();
    void ObjectOutlineOn();
    void ObjectOutlineOff();
    bool CanOutline() const;

    // Whether the delay is still running (the panel not yet shown).
    bool IsPending() const { return m_DelayRunning; }
    // Puts the shown panel beside the trigger's rectangle, inside the screen (not for centred panels).
    void PlacePanel();

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EnableTooltip();
    engine::Task DelayThenShow();
    bool IsInteractionPhase() const;
    engine::GameObject* Panel() const { return TooltipPanel.Get(); }

    engine::Coroutine m_Delay;
    bool m_DelayRunning = false;
    engine::WeakRef<engine::Button> m_ButtonUnderTooltip;
    bool m_ButtonWasInteractable = true;
    bool m_Subscribed = false;
    engine::EventToken m_TouchDownToken = 0, m_TouchUpToken = 0;
};

}  // namespace UI
