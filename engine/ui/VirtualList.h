// A long vertical list in a scroll view where only the rows that show (and a few beyond each edge) exist:
// rows are made on demand, bound to the data index they show, and reused as the list scrolls. The content
// is sized for every row, so the scroll bar and wheel behave as if all rows were there.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

class VirtualList : public MonoBehaviour {
public:
    WeakRef<ScrollRect> scrollRect;  // its content holds the rows
    float rowHeight = 32.f;
    float spacing = 4.f;
    // Rows kept alive past each edge of the viewport.
    int overscan = 2;
    // Makes one row under parent; called only when the pool needs another row.
    std::function<RectTransform*(Transform* parent)> createRow;
    // Shows data item index in row.
    std::function<void(RectTransform* row, int index)> bindRow;

    void SetCount(int count);
    int GetCount() const { return m_Count; }
    // Binds every shown row again (after the data changed).
    void Refresh();
    // Scrolls so that the row of index is at the top of the viewport.
    void ScrollTo(int index);
    // Rows made so far, and the rows showing an item now.
    int PooledRowCount() const { return static_cast<int>(m_Rows.size()); }
    int LiveRowCount() const;
    // The row showing index, or nullptr when it is not alive.
    RectTransform* RowFor(int index) const;
    // Places, binds and hides rows for the current scroll position (LateUpdate and every scroll do it).
    void Sync();

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Attach();
    RectTransform* Content() const;
    std::vector<RectTransform*> m_Rows;
    std::vector<int> m_Index;  // per pooled row: the item shown, -1 hidden
    int m_Count = 0;
    bool m_Attached = false;
    EventToken m_Subscription = 0;
    WeakRef<ScrollRect> m_Subscribed;
};

}  // namespace engine
