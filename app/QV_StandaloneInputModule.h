// The interface's pointer pass for the mouse: once a frame it raycasts the widgets under the mouse and keeps
// the results until the next pass, so the input manager can tell whether the mouse is over the interface.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventSystem.h"

namespace Fennick::InputModule {

class QV_StandaloneInputModule : public engine::MonoBehaviour {
public:
    // The mouse pointer's record (id -1) once a pass made it, else nullptr.
    const engine::PointerEventData* GetPointerData() const { return m_HasPointer ? &m_Pointer : nullptr; }
    const std::vector<engine::RaycastResult>& getRaycastResult() const { return m_RaycastResults; }

    // Runs the mouse pass unless it ran this frame already.
    void ProcessMouse();
    // The widgets under a screen point, topmost first: the kept list for the mouse position, a new raycast
    // elsewhere (a finger away from the mouse).
    std::vector<engine::RaycastResult> RaycastAt(engine::Vector2 position);

protected:
    void Update() override { ProcessMouse(); }

private:
    engine::PointerEventData m_Pointer;
    bool m_HasPointer = false;
    long m_LastPassFrame = -1;
    std::vector<engine::RaycastResult> m_RaycastResults;
};

}  // namespace Fennick::InputModule
