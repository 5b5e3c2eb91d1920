/*
 * Maps the scroll view's normalised position to page numbers and back: of n active pages, page i
 * rests at i / (n - 1). GoToPage picks a target and either jumps there or records the start of a
 * glide, which LateUpdate then advances each frame. LateUpdate also spots the end of a drag by
 * comparing the dragging flag with the previous frame's.
 */
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

int ScrollSnap::PageCount() const
{
    ScrollRect* s = scrollRect.Get();
    RectTransform* content = s ? s->content.Get() : nullptr;
    if (!content) return 0;
    int n = 0;
    GameObject* o = content->GetGameObject();
    for (std::size_t i = 0; i < o->GetChildCount(); ++i) n += o->GetChild(i)->GetActiveSelf() ? 1 : 0;
    return n;
}

float ScrollSnap::Position() const
{
    ScrollRect* s = scrollRect.Get();
    if (!s) return 0.f;
    // Pages run left to right, or top to bottom: vertical positions count from the top.
    return horizontal ? s->GetHorizontalNormalizedPosition() : 1.f - s->GetVerticalNormalizedPosition();
}

void ScrollSnap::SetPosition(float v)
{
    ScrollRect* s = scrollRect.Get();
    if (!s) return;
    if (horizontal) s->SetHorizontalNormalizedPosition(v);
    else s->SetVerticalNormalizedPosition(1.f - v);
}

int ScrollSnap::GetPage() const
{
    int n = PageCount();
    if (n <= 1) return 0;
    // With 4 pages and position 0.4, 0.4 * 3 = 1.2 rounds to page 1.
    return std::clamp(static_cast<int>(std::lround(std::clamp(Position(), 0.f, 1.f) * (n - 1))), 0, n - 1);
}

void ScrollSnap::GoToPage(int page, bool animate)
{
    int n = PageCount();
    if (n == 0) return;
    m_Target = std::clamp(page, 0, n - 1);
    if (ScrollRect* s = scrollRect.Get()) s->StopMovement();
    if (!animate || n == 1 || snapSeconds <= 0.f) {
        SetPosition(n > 1 ? static_cast<float>(m_Target) / (n - 1) : 0.f);
        m_Snapping = false;
    } else {
        m_From = Position();
        m_Time = 0.f;
        m_Snapping = true;
    }
    // Listeners hear of the page once it is chosen, before the glide ends; choosing the same page
    // again raises nothing.
    if (m_Target != m_Announced) {
        m_Announced = m_Target;
        onPageChanged.Raise(m_Target);
    }
}

void ScrollSnap::Start() { m_Target = m_Announced = GetPage(); }

void ScrollSnap::LateUpdate()
{
    ScrollRect* s = scrollRect.Get();
    if (!s) return;
    int n = PageCount();
    bool dragging = s->IsDragging();
    if (dragging) m_Snapping = false;
    if (m_WasDragging && !dragging && n > 0) {
        // A flick turns one page in its direction; a slow release settles on the nearest page.
        Vector2 v = s->GetVelocity();
        // Dragging content left (negative x) or up (positive y) moves to later pages.
        float along = horizontal ? -v.x : v.y;
        float page = std::clamp(Position(), 0.f, 1.f) * std::max(0, n - 1);
        int nearest = static_cast<int>(std::lround(page));
        int target = nearest;
        // From page 1.3 a forward flick gives 2 and a backward one 1; GoToPage clamps past the
        // ends.
        if (std::abs(along) >= flickSpeed)
            target = along > 0.f ? static_cast<int>(std::floor(page)) + 1 : static_cast<int>(std::ceil(page)) - 1;
        GoToPage(target, true);
    }
    m_WasDragging = dragging;
    if (!m_Snapping) return;
    // Leftover inertia would otherwise pull against the glide.
    s->StopMovement();
    m_Time += Time::GetUnscaledDeltaTime();
    float t = std::min(1.f, m_Time / snapSeconds);
    // Halfway through the time, 1 - 0.5^3 = 0.875 of the way is covered.
    float eased = 1.f - (1.f - t) * (1.f - t) * (1.f - t);  // ease out
    float to = n > 1 ? static_cast<float>(m_Target) / (n - 1) : 0.f;
    SetPosition(m_From + (to - m_From) * eased);
    if (t >= 1.f) m_Snapping = false;
}

}  // namespace engine
