/*
 * Keeps a small pool of row objects and moves them over a long data list as it scrolls. Sync works
 * out which indexes the viewport covers, leaves rows that already show one of them alone and hands
 * spare rows to the rest; the public setters, the scroll event, Start and LateUpdate all end
 * there. m_Rows and m_Index run in parallel, and writing -1 into m_Index is how a method forces a
 * row to be bound again.
 */
#include "engine/ui/VirtualList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Layout.h"

namespace engine {

RectTransform* VirtualList::Content() const
{
    ScrollRect* s = scrollRect.Get();
    return s ? s->content.Get() : nullptr;
}

void VirtualList::Attach()
{
    RectTransform* content = Content();
    if (!content) return;
    if (!m_Attached) {
        // Rows are placed here, not by a layout on the content.
        std::vector<LayoutGroup*> groups;
        content->GetGameObject()->GetComponents(groups);
        for (LayoutGroup* g : groups) g->SetEnabled(false);
        if (auto* fitter = content->GetGameObject()->GetComponent<ContentSizeFitter>()) fitter->SetEnabled(false);
        m_Attached = true;
    }
    // A changed scrollRect moves the subscription, leaving the old one first so that one list does
    // not listen to two. Content() was not null above, so scrollRect is set here.
    if (m_Subscribed.Get() != scrollRect.Get()) {
        if (ScrollRect* old = m_Subscribed.Get()) old->onValueChanged.Unsubscribe(m_Subscription);
        m_Subscribed = scrollRect.Get();
        // The handler holds a weak reference, so a scroll that comes after the list is gone does
        // nothing.
        WeakRef<VirtualList> self(this);
        m_Subscription = m_Subscribed->onValueChanged.Subscribe([self](Vector2) {
            if (VirtualList* v = self.Get()) v->Sync();
        });
    }
}

void VirtualList::SetCount(int count)
{
    m_Count = std::max(0, count);
    Attach();
    if (RectTransform* content = Content()) {
        // The last row has no gap below it: 10 rows of 32 with spacing 4 give 10 * 36 - 4 = 356.
        float h = m_Count > 0 ? m_Count * (rowHeight + spacing) - spacing : 0.f;
        content->SetSizeDelta({content->GetSizeDelta().x, h});
    }
    std::fill(m_Index.begin(), m_Index.end(), -1);
    Sync();
}

void VirtualList::Refresh()
{
    std::fill(m_Index.begin(), m_Index.end(), -1);
    Sync();
}

void VirtualList::ScrollTo(int index)
{
    RectTransform* content = Content();
    if (!content) return;
    // For an empty list the upper bound is held at 0, because std::clamp needs it not to be below
    // the lower one.
    index = std::clamp(index, 0, std::max(0, m_Count - 1));
    Vector2 p = content->GetAnchoredPosition();
    ScrollRect* s = scrollRect.Get();
    RectTransform* view = s->viewport.Get() ? s->viewport.Get() : dynamic_cast<RectTransform*>(s->GetTransform());
    // Rows near the end cannot reach the top; the offset stops where the content's end meets the
    // viewport's.
    float most = std::max(0.f, content->GetRect().height - view->GetRect().height);
    content->SetAnchoredPosition({p.x, std::min(most, index * (rowHeight + spacing))});
    s->StopMovement();
    Sync();
}

int VirtualList::LiveRowCount() const
{
    return static_cast<int>(std::count_if(m_Index.begin(), m_Index.end(), [](int i) { return i >= 0; }));
}

RectTransform* VirtualList::RowFor(int index) const
{
    for (std::size_t i = 0; i < m_Index.size(); ++i)
        if (m_Index[i] == index) return m_Rows[i];
    return nullptr;
}

void VirtualList::Sync()
{
    Attach();
    RectTransform* content = Content();
    ScrollRect* s = scrollRect.Get();
    if (!content || !s || !createRow || !bindRow) return;
    RectTransform* view = s->viewport.Get() ? s->viewport.Get() : dynamic_cast<RectTransform*>(s->GetTransform());
    // Held at 1 or more because it is a divisor below.
    float pitch = std::max(1.f, rowHeight + spacing);
    // The content is anchored at the top: its y offset is how far the list has scrolled down.
    float top = std::max(0.f, content->GetAnchoredPosition().y);
    float height = view ? view->GetRect().height : 0.f;
    // With pitch 36, overscan 2, offset 360 and height 180, rows 10 to 15 are in view, so first is
    // 8, last is 17 and 10 rows are needed. An empty list gives last = -1 and needs none.
    int first = std::max(0, static_cast<int>(std::floor(top / pitch)) - overscan);
    int last = std::min(m_Count - 1, static_cast<int>(std::floor((top + height) / pitch)) + overscan);
    int needed = std::max(0, last - first + 1);
    while (static_cast<int>(m_Rows.size()) < needed) {
        RectTransform* row = createRow(content);
        if (!row) return;
        m_Rows.push_back(row);
        m_Index.push_back(-1);
    }
    // Rows already showing an item in range keep it; the others take the items left over.
    std::vector<bool> shown(static_cast<std::size_t>(needed), false);
    std::vector<std::size_t> free;
    for (std::size_t i = 0; i < m_Rows.size(); ++i) {
        int index = m_Index[i];
        if (index >= first && index <= last) shown[static_cast<std::size_t>(index - first)] = true;
        else free.push_back(i);
    }
    std::size_t next = 0;
    for (int index = first; index <= last; ++index) {
        if (shown[static_cast<std::size_t>(index - first)]) continue;
        // The spare rows cannot run out: the pool holds at least needed rows, and each index is
        // shown by one row at most.
        std::size_t i = free[next++];
        RectTransform* row = m_Rows[i];
        row->SetAnchors({0.f, 1.f}, {1.f, 1.f});
        row->SetPivot({0.5f, 1.f});
        row->SetSizeDelta({0.f, rowHeight});
        row->SetAnchoredPosition({0.f, -index * pitch});
        if (!row->GetGameObject()->GetActiveSelf()) row->GetGameObject()->SetActive(true);
        // Written before the bind, so RowFor(index) already finds the row from inside bindRow.
        m_Index[i] = index;
        bindRow(row, index);
    }
    // Spare rows left over stay in the pool, hidden and marked -1, ready for a later scroll.
    for (; next < free.size(); ++next) {
        m_Index[free[next]] = -1;
        if (m_Rows[free[next]]->GetGameObject()->GetActiveSelf()) m_Rows[free[next]]->GetGameObject()->SetActive(false);
    }
}

void VirtualList::Start() { Sync(); }
void VirtualList::LateUpdate() { Sync(); }

void VirtualList::OnDestroy()
{
    if (ScrollRect* s = m_Subscribed.Get()) s->onValueChanged.Unsubscribe(m_Subscription);
    m_Subscribed = nullptr;
}

}  // namespace engine
