// A font size per display mode for the text on the same object, applied when enabled and at every display-mode
// change; OnFontIsResized follows each size change.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "ui/hub/kit/DisplayPreferences.h"

namespace CorvaneNet::UserInterface {

class ResponsiveFont : public engine::MonoBehaviour {
public:
    using DisplayMode = DisplayPreferences::DisplayMode;

    float smallFontSize = 13.f;
    float regularFontSize = 15.f;
    float bigFontSize = 18.f;
    engine::Event<> OnFontIsResized;

    // For the preferences' current mode, whatever the argument: bigFontSize for Big, smallFontSize for Small,
    // regularFontSize otherwise.
    float FontSizeForDisplayMode(DisplayMode displayMode) const;
    void _ModifyFontSize();
    engine::Text* GetText() const { return _text.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::WeakRef<engine::Text> _text;
    engine::EventToken m_Subscription = 0;
};

}  // namespace CorvaneNet::UserInterface
