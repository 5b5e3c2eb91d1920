// The game's page over the framework page: its own page value, back and close buttons, its wishes towards the
// background page and the in-game overlay, fixed drawing orders and its window size.
#pragma once

#include <limits>
#include <vector>

#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "flow/IFlowGame.h"
#include "ui/common/EPage.h"
#include "ui/common/UIPageBase.h"

namespace UI {

class PageBase : public Orvo::UIPageBase {
public:
    // Parameters that the page history can copy.
    class PageParameters : public Orvo::UIPageBase::PageParameters {
    public:
        virtual PageParameters* CreateCopy() const = 0;
    };

    void SetSortingOrder(int stackPosition) override;
    void OnPageStateChanged(PageState state) override;

    virtual void InitializePage();
    virtual void ResetPage();
    // Pops the page unless PreventBackButtonTransition; answers whether it did.
    virtual bool OnBackButtonClick();
    virtual void OnCloseButtonClick();
    virtual void OnFocus();
    virtual int GetSortingOrder(int stackPosition) const;
    virtual void OnParametersUpdated() {}

    bool NeedBackground() const { return m_NeedBackground; }
    bool NeedBlackOverlay() const { return m_NeedBlackOverlay; }
    const std::vector<EHudPageElements>& AllowedElementsAboveOverlay() const { return m_AllowedElementsAboveOverlay; }
    bool ManageHUDElements() const { return m_ManageHUDElements; }
    const std::vector<EHudPageElements>& DisabledHUDElements() const { return m_DisabledHUDElements; }
    bool HaveFixedSortingOrder() const { return m_HaveFixedSortingOrder; }
    int FixedSortingOrder() const { return m_FixedSortingOrder; }
    float Width() const { return m_WindowLayoutElement ? m_WindowLayoutElement->preferredWidth : 0.f; }
    float Height() const { return m_WindowTransform ? m_WindowTransform->GetSize().y : 0.f; }
    PageParameters* GetParametersCopy() const;
    void ResetSortingOrder();

    bool m_NeedBackground = false;
    bool m_NeedBlackOverlay = false;
    std::vector<EHudPageElements> m_AllowedElementsAboveOverlay;
    bool m_ManageHUDElements = false;
    std::vector<EHudPageElements> m_DisabledHUDElements;
    bool m_HaveFixedSortingOrder = false;
    int m_FixedSortingOrder = std::numeric_limits<int>::min();
    engine::Button* BackButton = nullptr;
    bool PreventBackButtonTransition = false;
    engine::RectTransform* m_WindowTransform = nullptr;
    engine::LayoutElement* m_WindowLayoutElement = nullptr;
    EPage PageEnumValue{};
    std::function<void()> OnClose;

private:
    engine::EventToken m_BackToken = 0;
};

// A page whose parameters are of one class.
template <typename PAGE_PARAMS_TYPE>
class PageBaseT : public PageBase {
public:
    PAGE_PARAMS_TYPE* Parameters() const { return dynamic_cast<PAGE_PARAMS_TYPE*>(Orvo::UIPageBase::Parameters()); }
};

}  // namespace UI
