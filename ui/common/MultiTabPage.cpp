/*
 * Keeps one tab of a page open and moves between tabs by click, by shortcut or by page parameters.
 * All three go through OnTabButtonClick, which closes the open tab, opens the new one and then
 * adjusts the two optional scroll views. Awake puts the tabs into a known state, and
 * InitializePage later opens the tab the parameters ask for.
 */
#include "ui/common/MultiTabPage.h"

#include "app/ProgramShortcuts.h"
#include "engine/ui/Layout.h"
#include "foundation/Format.h"
#include "foundation/Log.h"
#include "foundation/PoolManager.h"
#include "ui/common/PageShortcuts.h"

namespace UI {

IntValuePageParameters* IntValuePageParameters::Create(int value)
{
    auto* parameters = Orvo::PoolManager::Acquire<IntValuePageParameters>();
    parameters->Value = value;
    return parameters;
}

const SelectableTab* MultiTabPage::CurrentTab() const
{
    // Null while no tab has been opened, since the index starts at -1.
    return Inside(m_CurrentTabIndex) ? &m_AvailableTabs[std::size_t(m_CurrentTabIndex)] : nullptr;
}

void MultiTabPage::Awake()
{
    PageBaseT<IntValuePageParameters>::Awake();
    // OnTabButtonClick closes only the current tab and none is current yet, so the contents are
    // all hidden here first.
    for (const SelectableTab& tab : m_AvailableTabs)
        if (tab.Content) tab.Content->SetActive(false);
    OnTabButtonClick(0);
    // Keeps the shortcuts from changing tabs while another page lies on top.
    auto onTop = [this] { return PageShortcuts::IsTopPage(PageEnumValue); };
    ProgramShortcuts::Bind(*GetGameObject(), ProgramShortcuts::NextTab(), onTop, [this] { OpenNeighbourTab(1); });
    ProgramShortcuts::Bind(*GetGameObject(), ProgramShortcuts::PreviousTab(), onTop, [this] { OpenNeighbourTab(-1); });
}

void MultiTabPage::OpenNeighbourTab(int direction)
{
    const int count = static_cast<int>(m_AvailableTabs.size());
    // Stops before a full round, so the search never comes back to the current tab, and a page
    // with one tab does nothing.
    for (int step = 1; step < count; ++step) {
        // A remainder can be negative in C++, hence the added count. With 4 tabs, stepping back
        // from tab 0 gives -1, then 3.
        const int index = ((m_CurrentTabIndex + direction * step) % count + count) % count;
        const engine::Button* header = m_AvailableTabs[std::size_t(index)].TabHeader;
        // Passes over tabs whose header is hidden. A tab with no header at all still counts.
        if (header && !header->GetGameObject()->IsActiveInHierarchy()) continue;
        OnTabButtonClick(index);
        return;
    }
}

void MultiTabPage::InitializePage()
{
    PageBase::InitializePage();
    IntValuePageParameters* parameters = Parameters();
    // Without parameters the page opens on its first tab.
    OnTabButtonClick(parameters ? parameters->Value : 0);
}

void MultiTabPage::OnTabButtonClick(int index)
{
    // Closing comes before opening, so asking for the tab already open ends with it open again.
    // InitializePage does this after Awake when it asks for tab 0.
    if (const SelectableTab* open = CurrentTab()) {
        if (open->TabHeader) open->TabHeader->SetInteractable(true);
        if (open->Content) open->Content->SetActive(false);
    }
    if (!Inside(index)) {
        Orvo::Log::Error(Orvo::Format("Trying to display an out of range tab! Index = {0}, TabCount = {1}", index,
                                      static_cast<int>(m_AvailableTabs.size())),
                         Orvo::LogTags::UI);
        return;
    }
    // Must be set before the scrolling below, because ScrollButtonIntoView reads the current tab.
    m_CurrentTabIndex = index;
    const SelectableTab& tab = m_AvailableTabs[std::size_t(index)];
    if (tab.TabHeader) tab.TabHeader->SetInteractable(false);
    if (tab.Content) tab.Content->SetActive(true);
    if (m_ScrollViewButton) ScrollButtonIntoView();
    if (m_ScrollViewContent) ScrollContentToTheTop();
}

void MultiTabPage::ScrollButtonIntoView()
{
    const SelectableTab* tab = CurrentTab();
    engine::RectTransform* content = m_ScrollViewButton ? m_ScrollViewButton->content.Get() : nullptr;
    auto* list =
        m_ScrollViewButton ? dynamic_cast<engine::RectTransform*>(m_ScrollViewButton->GetTransform()) : nullptr;
    auto* header =
        tab && tab->TabHeader ? dynamic_cast<engine::RectTransform*>(tab->TabHeader->GetTransform()) : nullptr;
    if (!content || !list || !header) return;
    // The rectangles measured below are only right once pending layout changes are applied.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
    const float h = list->GetSize().y;
    // Positions in the list's space: the content's and the header's centres, from their world rectangles.
    const engine::Rect listRect = list->GetWorldRect();
    const float c = content->GetWorldRect().yMax() - listRect.yMax();
    const float t = header->GetWorldRect().yMax() - listRect.yMax();
    // Both values are taken from top edges, so the list's own position cancels out and d is how
    // far the header lies below the content's top.
    const float d = c - t;
    const float offset = content->GetAnchoredPosition().y;
    // The offset is what has been scrolled already. In a list 300 high, a header at 340 with no
    // offset moves the content to 340, which brings the header to the top. With an offset of 100
    // it lies at 240 and nothing moves.
    if (d - offset > h) content->SetAnchoredPosition({content->GetAnchoredPosition().x, d});
}

void MultiTabPage::ScrollContentToTheTop()
{
    if (!m_ScrollViewContent) return;
    // The newly opened tab can change the content's height, so the layout is settled before the
    // position is set.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(m_ScrollViewContent->GetTransform()))
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    m_ScrollViewContent->SetNormalizedPosition({0.f, 1.f});
}

}  // namespace UI
