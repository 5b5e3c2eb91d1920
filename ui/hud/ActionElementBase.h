// One entry of the standard projects, milestones or awards panels: its cost, its use button and its tooltip
// on hover. It decides whether it may be used now; its use hands the choice, with the heat put in, to the
// current seat. With heat payment available the first press opens the heat control and the second confirms.
#pragma once

#include "actions/PlayerAction.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Selectable.h"

namespace UI {

class CardCostDecreaseController;
class TooltipPanel;

class ActionElementBase : public engine::MonoBehaviour,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler {
public:
    engine::Image* BackgroundBar = nullptr;
    engine::Button* UseButton = nullptr;
    engine::Text* UseText = nullptr;
    engine::Text* NameText = nullptr;
    engine::Text* BaseCostText = nullptr;
    engine::Text* CostText = nullptr;
    engine::GameObject* UnavailableButton = nullptr;
    engine::GameObject* SelectionHighlight = nullptr;
    engine::Color BackgroundBarColor, BackgroundBarColorShowingTooltip, UseTextColor, UseTextColorDisabled;

    // Builds the row's parts under its object (which the subclass has made).
    void BuildRow(const std::string& useKey);
    void OnPointerEnter(engine::PointerEventData&) override { SetSelected(true); }
    void OnPointerExit(engine::PointerEventData&) override { SetSelected(false); }
    void SetSelected(bool selected);
    virtual EActionType GetActionType() const = 0;
    virtual int GetElementType() const = 0;
    virtual bool IsEnabledSpecific() const = 0;
    virtual int GetCost() const = 0;
    virtual int GetBaseCost() const { return -1; }
    void InitializeElement(CardCostDecreaseController* controller, TooltipPanel* tooltip);
    virtual void OnSelectionChanged(bool selected) { (void)selected; }
    virtual void UpdateElement();
    virtual bool IsEnabled() const;
    virtual void OnUseButtonPressed();
    // A click on another element leaves the heat-payment mode.
    void OnUIActionElementClicked(ActionElementBase& clicked);
    bool IsDecreasingCost() const { return m_IsDecreasingCost; }
    void LeaveHeatPayment();

protected:
    void UpdateButton();
    void UpdateCostTexts(int cost, int baseCost);
    void OnHeatAmountChanged(int discount);

    CardCostDecreaseController* m_DecreaseCostController = nullptr;
    TooltipPanel* m_TooltipPanel = nullptr;
    bool m_IsDecreasingCost = false;
    bool m_IsSelected = false;
    std::string m_UseKey;
};

}  // namespace UI
