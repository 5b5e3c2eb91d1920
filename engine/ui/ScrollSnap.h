// Makes a scroll view page by page: its content's children are pages the size of the viewport, side by
// side along one axis; when a drag ends the view glides to the nearest page, or on to the next one after
// a flick.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

class ScrollSnap : public MonoBehaviour {
public:
    WeakRef<ScrollRect> scrollRect;
    bool horizontal = true;
    // Seconds to glide to a page, and the speed (canvas units a second) a flick needs to turn one.
    float snapSeconds = 0.25f;
    float flickSpeed = 300.f;
    Event<int> onPageChanged;

    int PageCount() const;
    // The page showing now (the nearest while moving).
    int GetPage() const;
    // The page the view is gliding to, or showing.
    int GetTargetPage() const { return m_Target; }
    void GoToPage(int page, bool animate = true);
    bool IsSnapping() const { return m_Snapping; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float Position() const;
    void SetPosition(float normalized);
    int m_Target = 0;
    int m_Announced = 0;
    bool m_Snapping = false;
    bool m_WasDragging = false;
    float m_From = 0.f, m_Time = 0.f;
};

}  // namespace engine
