/*
 * Makes one mouse pass a frame and keeps its pointer record and hits. Whichever of Update,
 * ProcessMouse or RaycastAt comes first in a frame does the work, and the rest reuse it.
 */
#include "app/QV_StandaloneInputModule.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace Fennick::InputModule {

void QV_StandaloneInputModule::ProcessMouse()
{
    if (m_LastPassFrame == engine::Time::GetFrameCount()) return;
    m_LastPassFrame = engine::Time::GetFrameCount();
    const engine::Vector2 mouse = engine::Input::MousePosition();
    const bool created = !m_HasPointer;
    m_HasPointer = true;
    m_Pointer.used = false;
    m_Pointer.pointerId = -1;
    // The first pass starts from the mouse itself, so its delta is 0 instead of a jump from the
    // default position.
    if (created) m_Pointer.position = mouse;
    m_Pointer.delta = mouse - m_Pointer.position;
    m_Pointer.position = mouse;
    m_Pointer.scrollDelta = engine::Input::MouseScrollDelta();
    m_Pointer.button = engine::PointerEventData::InputButton::Left;
    engine::EventSystem::RaycastAll(mouse, m_RaycastResults);
    m_Pointer.pointerCurrentRaycast = m_RaycastResults.empty() ? engine::RaycastResult{} : m_RaycastResults.front();
}

std::vector<engine::RaycastResult> QV_StandaloneInputModule::RaycastAt(engine::Vector2 position)
{
    // The pass must run before the comparison, or the kept hits could belong to an earlier frame.
    ProcessMouse();
    if (position == m_Pointer.position) return m_RaycastResults;
    std::vector<engine::RaycastResult> hits;
    engine::EventSystem::RaycastAll(position, hits);
    return hits;
}

}  // namespace Fennick::InputModule
