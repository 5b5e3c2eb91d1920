/*
 * Gives a page its drawing order, its back and close handling and its first focus. State changes
 * drive it: appearing connects the back button, disappearing disconnects it, and hidden runs
 * OnClose. Drawing order follows the stack position unless the page has a fixed one.
 */
#include "ui/common/PageBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/common/UIManager.h"

namespace UI {

int PageBase::GetSortingOrder(int stackPosition) const
{
    if (m_HaveFixedSortingOrder) return m_FixedSortingOrder;
    // Steps of two leave a free order between neighbouring pages: position 3 gives 6 and position
    // 4 gives 8, up to the manager's maximum.
    return std::min(2 * stackPosition, UIManager::MAX_SORTING_ORDER);
}

void PageBase::SetSortingOrder(int stackPosition)
{
    const int order = GetSortingOrder(stackPosition);
    engine::Canvas* own = GetComponent<engine::Canvas>();
    if (own) own->sortingOrder = order;
    // The search can return the page's own canvas, already set above; only a different one,
    // inactive ones included, is given the order here.
    if (auto* first = GetGameObject()->GetComponentInChildren<engine::Canvas>(true); first && first != own)
        first->sortingOrder = order;
    // A fixed order may be negative, its default being the lowest int, but a sibling index may
    // not, hence the floor at 0.
    if (GetTransform()) GetTransform()->SetSiblingIndex(std::max(order, 0));
}

void PageBase::OnPageStateChanged(PageState state)
{
    Orvo::UIPageBase::OnPageStateChanged(state);
    if (state == PageState::APPEAR) InitializePage();
    else if (state == PageState::DISAPPEAR) ResetPage();
    else if (state == PageState::HIDDEN && OnClose) OnClose();
}

void PageBase::InitializePage()
{
    // The token guards against a second subscription when the page appears twice without
    // disappearing; one click would then pop twice.
    if (BackButton && m_BackToken == 0) m_BackToken = BackButton->OnClick().Subscribe([this] { OnBackButtonClick(); });
}

void PageBase::ResetPage()
{
    if (BackButton && m_BackToken != 0) BackButton->OnClick().Unsubscribe(m_BackToken);
    m_BackToken = 0;
}

bool PageBase::OnBackButtonClick()
{
    if (PreventBackButtonTransition) return false;
    if (UIManager* manager = UIManager::Instance()) manager->Pop(PageEnumValue);
    return true;
}

// Unlike the back button, this ignores PreventBackButtonTransition.
void PageBase::OnCloseButtonClick()
{
    if (UIManager* manager = UIManager::Instance()) manager->Pop(PageEnumValue);
}

void PageBase::OnFocus()
{
    engine::GameObject* object = GetGameObject();
    if (!object || object->GetChildCount() == 0) return;
    if (auto* button = object->GetChild(0)->GetComponentInChildren<engine::Button>()) button->Select();
}

PageBase::PageParameters* PageBase::GetParametersCopy() const
{
    // Null both when there are no parameters and when they are not of the copyable class.
    auto* parameters = dynamic_cast<PageParameters*>(Orvo::UIPageBase::Parameters());
    return parameters ? parameters->CreateCopy() : nullptr;
}

void PageBase::ResetSortingOrder()
{
    if (m_HaveFixedSortingOrder) {
        // The position is ignored for a fixed order, so any value would do.
        SetSortingOrder(0);
        return;
    }
    UIManager* manager = UIManager::Instance();
    if (!manager) return;
    const auto& stack = manager->GetStack();
    auto it = std::find(stack.begin(), stack.end(), PageEnumValue);
    // The index from the start of the stack is the position; a page that is not stacked keeps its
    // order.
    if (it != stack.end()) SetSortingOrder(static_cast<int>(it - stack.begin()));
}

}  // namespace UI
