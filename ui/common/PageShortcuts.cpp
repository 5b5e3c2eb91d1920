/*
 * Answers who may take a key press, from the page stack, the event system's selection and one
 * stored claim.
 */
#include "ui/common/PageShortcuts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "ui/common/UIManager.h"

namespace UI::PageShortcuts {

bool IsTopPage(EPage page)
{
    UIManager* pages = UIManager::Instance();
    return pages && !pages->GetStack().empty() && pages->GetLastPageInStack() == page;
}

bool HasFocusedWidget()
{
    engine::EventSystem* events = engine::EventSystem::GetCurrent();
    engine::GameObject* selected = events ? events->GetCurrentSelectedGameObject() : nullptr;
    // A selected widget that is hidden does not count as focused.
    return selected && selected->IsActiveInHierarchy();
}

namespace {
std::function<bool()>& Claim()
{
    static std::function<bool()> claim;
    return claim;
}
}  // namespace

void ClaimArrowsAndEnter(std::function<bool()> claimed) { Claim() = std::move(claimed); }

// The stored condition is evaluated at each call; an empty one means unclaimed.
bool ArrowsAndEnterClaimed() { return Claim() && Claim()(); }

}  // namespace UI::PageShortcuts
