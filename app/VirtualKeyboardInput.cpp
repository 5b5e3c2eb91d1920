/*
 * Finds the text field on its own object, passes submit and end-of-edit reports to their
 * subscribers, and records the current frame number for the bridge.
 */
#include "app/VirtualKeyboardInput.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/Log.h"

namespace Orvo {

void VirtualKeyboardInput::Awake()
{
    m_inputField = engine::WeakRef<engine::InputField>(GetGameObject()->GetComponent<engine::InputField>());
}

void VirtualKeyboardInput::OnDestroy()
{
    if (s_shown == this) s_shown = nullptr;
}

void VirtualKeyboardInput::SendOnSubmit(const std::string& text)
{
    Log::Info("[VK] SendOnSubmit.");
    m_OnSubmit.Raise(text);
}

void VirtualKeyboardInput::SendOnEndEdit()
{
    Log::Info("[VK] SendOnEndEdit.");
    m_OnEndEdit.Raise();
}

void VirtualKeyboardInput::StaticUpdate()
{
    // Until StaticInit has run, updates are ignored and LastFrame stays at -1.
    if (!s_initialized) return;
    s_lastFrame = engine::Time::GetFrameCount();
}

}  // namespace Orvo
