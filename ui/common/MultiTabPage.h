// A page with a row of tab headers and one content panel per tab: one tab is open at a time, its header
// cannot be pressed again, and the page opens on the tab its parameters name.
#pragma once

#include <vector>

#include "engine/ui/ScrollRect.h"
#include "ui/common/PageBase.h"

namespace UI {

// A page parameter of one number (here: the tab to open).
class IntValuePageParameters : public PageBase::PageParameters {
public:
    int Value = 0;
    void Reset() override { Value = 0; }
    PageParameters* CreateCopy() const override { return Create(Value); }
    static IntValuePageParameters* Create(int value);
};

struct SelectableTab {
    engine::Button* TabHeader = nullptr;
    engine::GameObject* Content = nullptr;
};

class MultiTabPage : public PageBaseT<IntValuePageParameters> {
public:
    std::vector<SelectableTab> m_AvailableTabs;
    engine::ScrollRect* m_ScrollViewButton = nullptr;
    engine::ScrollRect* m_ScrollViewContent = nullptr;
    int m_CurrentTabIndex = -1;

    const SelectableTab* CurrentTab() const;
    void OnTabButtonClick(int index);
    // The next (1) or previous (-1) tab whose header shows, wrapping round: Tab, PageDown and PageUp.
    void OpenNeighbourTab(int direction);
    void InitializePage() override;
    void ScrollButtonIntoView();
    void ScrollContentToTheTop();

protected:
    void Awake() override;

private:
    bool Inside(int index) const { return index >= 0 && index < static_cast<int>(m_AvailableTabs.size()); }
};

}  // namespace UI
