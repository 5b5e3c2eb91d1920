/*
 * Opens a card in full beside its small view once the pointer has rested on it, and closes it
 * again. OnPointerEnter claims the single s_Current slot and starts WaitThenShow; after the delay
 * Show takes a BigCardPreview from the pool, hangs it under a temporary canvas and lets Place size
 * it. Update and OnPointerExit ask PointerInside before closing, and closing goes through Hide,
 * which gives the card back to the pool and destroys the canvas. m_Pending marks the wait, m_Big
 * the opened card.
 */
#include "ui/common/cardview/CardHoverPreview.h"

#include <algorithm>

#include "engine/core/YieldInstruction.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "ui/common/cardview/BigCardPreview.h"
#include "ui/common/cardview/CardPool.h"
#include "ui/common/cardview/CardViewKit.h"
#include "ui/common/cardview/CorporationCard.h"
#include "ui/common/kit/TooltipPanelView.h"
#include "ui/common/PageBase.h"
#include "ui/common/UIManager.h"

namespace UI::Cards {
namespace {

// Set when the wait starts, so Current() can return a preview whose big card is not open yet.
engine::WeakRef<CardHoverPreview> s_Current;

engine::RectTransform* RectOf(const engine::Component& c)
{
    return dynamic_cast<engine::RectTransform*>(c.GetTransform());
}

}  // namespace

CardHoverPreview* CardHoverPreview::Current() { return s_Current.Get(); }

BigCardPreview* CardHoverPreview::Shown() const
{
    engine::GameObject* big = m_Big.Get();
    return big && big->IsActiveInHierarchy() ? dynamic_cast<BigCardPreview*>(big->GetComponent<BaseCardPreview>())
                                             : nullptr;
}

void CardHoverPreview::OnPointerEnter(engine::PointerEventData&)
{
    // Entering again during the wait or while the card is open neither restarts the delay nor
    // opens a second card.
    if (m_Pending || Shown()) return;
    auto* small = GetGameObject()->GetComponent<CardPreview>();
    if (!small || !small->IsInitialized || small->CardId() == 0) return;
    // The other preview is looked up before s_Current is overwritten; afterwards nothing here
    // would lead to it.
    if (CardHoverPreview* other = Current(); other && other != this) other->Hide();
    s_Current = this;
    m_Pending = true;
    m_Wait = StartCoroutine(WaitThenShow());
}

// Something drawn over the card for a moment (a tooltip's marker) takes the hover from it without the pointer
// leaving: the card is left only when no pointer is over its rectangle.
bool CardHoverPreview::PointerInside() const
{
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    if (!rect || !OnTopPage()) return false;
    const engine::Rect area = rect->GetScreenRect();
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        const engine::Touch touch = engine::Input::GetTouch(i);
        // A lifted finger can still be listed with its last position, so ended and cancelled
        // touches must not hold the card open.
        if (touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled &&
            area.Contains(touch.position))
            return true;
    }
    return engine::Input::MousePresent() && area.Contains(engine::Input::MousePosition());
}

// A card on a page that another page has covered (its Play button opened the card in full) is no longer hovered,
// though the pointer still lies over where it is.
bool CardHoverPreview::OnTopPage() const
{
    UIManager* pages = UIManager::Instance();
    if (!pages || pages->GetStack().empty()) return true;
    // The nearest page above the card decides; a card that belongs to no page counts as being on
    // top.
    for (engine::GameObject* o = GetGameObject(); o; o = o->GetParent())
        if (auto* page = o->GetComponent<PageBase>()) return pages->GetLastPageInStack() == page->PageEnumValue;
    return true;
}

void CardHoverPreview::OnPointerExit(engine::PointerEventData&)
{
    if (!PointerInside()) Hide();
}

void CardHoverPreview::Update()
{
    // Leaving is polled because no exit event need follow once OnPointerExit has ignored one, or
    // when a page covers the card. The test uses m_Big, not Shown(), so a big card made inactive
    // elsewhere is still given back.
    if ((m_Pending || m_Big.Get()) && !PointerInside()) Hide();
}

void CardHoverPreview::OnDisable() { Hide(); }

void CardHoverPreview::OnDestroy() { Hide(); }

engine::Task CardHoverPreview::WaitThenShow()
{
    co_await engine::WaitForSeconds(Delay);
    // Cleared before Show, so a later Hide does not try to stop a coroutine that has already run
    // through.
    m_Pending = false;
    Show();
}

void CardHoverPreview::Hide()
{
    if (m_Pending) {
        StopCoroutine(m_Wait);
        m_Pending = false;
    }
    if (engine::GameObject* big = m_Big.Get()) {
        m_Big.Reset();
        if (auto* view = dynamic_cast<BigCardPreview*>(big->GetComponent<BaseCardPreview>());
            view && CardPool::Instance())
            CardPool::Instance()->ResetCard(view);
    }
    // The holder goes last: the big card was parented to it, and destroying an object takes its
    // children along.
    if (engine::GameObject* holder = m_Holder.Get()) {
        m_Holder.Reset();
        holder->SetActive(false);
        engine::Object::Destroy(holder);
    }
    if (s_Current.Get() == this) s_Current = nullptr;
}

void CardHoverPreview::Show()
{
    auto* small = GetGameObject()->GetComponent<CardPreview>();
    CardPool* pool = CardPool::Instance();
    engine::RectTransform* smallRect = small ? RectOf(*small) : nullptr;
    engine::Canvas* canvas = smallRect ? smallRect->GetCanvas() : nullptr;
    engine::Canvas* root = canvas ? canvas->GetRootCanvas() : nullptr;
    // A non-null root implies that small is non-null too, so it may be dereferenced here. The
    // card's state is checked again because it may have changed during the delay.
    if (!pool || !root || !small->IsInitialized || !GetGameObject()->IsActiveInHierarchy()) return;
    auto* parameters = BaseCardPreview::Parameters::Create();
    parameters->CardID = small->CardId();
    parameters->PlayerID = small->PlayerID();
    parameters->InitialState = ECardState::ViewOnly;
    BigCardPreview* big = pool->GetCard<BigCardPreview>(parameters);
    if (!big) return;
    // A holder of its own on the page's root canvas: drawn in its own pass over every page and list (under the
    // tooltips), out of reach of masks and scroll areas, and taking no pointer, so the small card keeps the hover.
    // The pooled big card itself is left as other pages expect it.
    engine::RectTransform* holder = CardViewKit::Rect(root->GetTransform(), "HoverPreview");
    holder->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    holder->SetSizeDelta({0.f, 0.f});
    holder->SetAnchoredPosition({0.f, 0.f});
    auto* layer = holder->GetGameObject()->AddComponent<engine::Canvas>();
    layer->overrideSorting = true;
    layer->sortingOrder = TooltipPanelView::SortingOrder - 1;
    auto* group = holder->GetGameObject()->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    m_Holder = holder->GetGameObject();
    big->GetGameObject()->SetName("Card");
    big->GetTransform()->SetParent(holder, false);
    big->GetGameObject()->SetActive(true);
    m_Big = big->GetGameObject();
    Place(*big, *small);
}

void CardHoverPreview::Place(BigCardPreview& big, const CardPreview& small) const
{
    engine::RectTransform* rect = RectOf(big);
    engine::RectTransform* parent = rect ? rect->GetParentRectTransform() : nullptr;
    if (!rect || !parent) return;
    // Scale goes back to 1 before measuring, since a pooled card may keep the scale of its last
    // use and full must be the unshrunk size.
    rect->SetLocalScale({1.f, 1.f, 1.f});
    // Anchored at the parent's pivot, the anchored position is in the same coordinates that
    // ScreenToLocal is used for below. The pivot is the top left corner, matching x and y as left
    // and top edges.
    rect->SetAnchors(parent->GetPivot(), parent->GetPivot());
    rect->SetPivot({0.f, 1.f});
    rect->SetSizeDelta({CorporationCard::Width, CorporationCard::Height});
    rect->SetAnchoredPosition({0.f, 0.f});
    const engine::Rect target = RectOf(small)->GetScreenRect();
    const engine::Vector2 full = rect->GetScreenRect().size();
    if (full.x <= 0.f || full.y <= 0.f) return;
    const float screenW = static_cast<float>(engine::Screen::Width()),
                screenH = static_cast<float>(engine::Screen::Height());
    const float right = screenW - target.xMax() - 2.f * Gap, left = target.x - 2.f * Gap;
    // On a 1280 wide screen with the small card from 900 to 1000, right is 264 and left 884; a 400
    // wide card goes left, at x = 900 - 8 - 400 = 492.
    const bool onRight = right >= full.x || right >= left;
    const float room = std::max(0.f, onRight ? right : left);
    const float bottom = screenH * FootRowTop;
    const float scale = std::clamp(std::min(room / full.x, (bottom - 2.f * Gap) / full.y), 0.f, 1.f);
    rect->SetLocalScale({scale, scale, 1.f});
    const engine::Vector2 size{full.x * scale, full.y * scale};
    const float x = onRight ? target.xMax() + Gap : target.x - Gap - size.x;
    // The inner max keeps the upper bound from falling below Gap, which std::clamp does not allow.
    // With bottom at 687 and a height of 600, y stays between 8 and 79.
    const float y = std::clamp(target.center().y - size.y / 2.f, Gap, std::max(Gap, bottom - Gap - size.y));
    rect->SetAnchoredPosition(parent->ScreenToLocal({x, y}));
}

}  // namespace UI::Cards
