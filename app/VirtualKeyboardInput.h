// Beside a text field: the bridge to an on-screen keyboard. The desktop has a real keyboard, so Show opens
// nothing; the submit and end-of-edit notices are how an on-screen keyboard reports.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "foundation/Singleton.h"

namespace Orvo {

class VirtualKeyboardInput : public engine::MonoBehaviour, public engine::ISelectHandler {
public:
    engine::Event<const std::string&>& onSubmit() { return m_OnSubmit; }
    engine::Event<>& onEndEdit() { return m_OnEndEdit; }
    engine::InputField* InputField() const { return m_inputField.Get(); }

    bool IsShown() const { return s_shown == this; }
    // Opens the platform's keyboard: none on the desktop.
    void Show() {}
    void SendOnSubmit(const std::string& text);
    void SendOnEndEdit();
    void OnSelect(engine::BaseEventData&) override { Show(); }

    static void StaticInit() { s_initialized = true; }
    static void StaticUpdate();
    static bool IsInitialized() { return s_initialized; }
    static long LastFrame() { return s_lastFrame; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::WeakRef<engine::InputField> m_inputField;
    engine::Event<const std::string&> m_OnSubmit;
    engine::Event<> m_OnEndEdit;
    static inline bool s_initialized = false;
    static inline long s_lastFrame = -1;
    static inline const VirtualKeyboardInput* s_shown = nullptr;
};

// Starts the keyboard bridge and gives it the frame number every frame.
class VirtualKeyboardManager : public Singleton<VirtualKeyboardManager> {
protected:
    void Start() override { VirtualKeyboardInput::StaticInit(); }
    void Update() override { VirtualKeyboardInput::StaticUpdate(); }
};

// One key per store platform (designer data); Key is the one of the Android store.
struct KeyElement {
    std::string AmazonKey, GoogleKey, IosKey, WpKey;
    const std::string& Key() const { return GoogleKey; }
};

// Asks the platform for a store review; the desktop has none to ask.
class iOSReviewRequest : public engine::MonoBehaviour {
public:
    void Request() {}
};

}  // namespace Orvo
