// Stops the slow drift of a scroll view: every 0.3 s an axis moving slower than the settings' minimum speed is
// brought to rest. The settings also give the wheel's sensitivity on desktops.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/ScrollRect.h"

namespace UI {

struct ScrollRectSettings {
    float m_MinScrollVelocity = 7.f;
    float m_MouseWheelSensitivity_Windows = 50.f;
    float m_MouseWheelSensitivity_OSX = 1.7f;
    // Desktop builds take the wheel sensitivity of their platform family (the Windows one here).
    void Apply(engine::ScrollRect& scroll) const { scroll.scrollSensitivity = m_MouseWheelSensitivity_Windows; }
};

class ScrollRectController : public engine::MonoBehaviour {
public:
    static inline float VeclocityCheckInterval = 0.3f;
    ScrollRectSettings Settings;
    engine::ScrollRect* m_scrollRect = nullptr;

    void ApplySettings();
    // One check: each scrolled axis slower than the minimum (and not at rest) stops; the other axis is left alone.
    void CheckVelocity();

protected:
    void Start() override;
    void Update() override;

private:
    float m_SinceCheck = 0.f;
};

}  // namespace UI
