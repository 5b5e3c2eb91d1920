// Components that fit the HUD's layout to the screen: a wide screen widens the canvas's reference resolution at
// the default height, and shows the object that keeps the HUD clear of a notch. Each acts when it starts.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSafeArea.h"

namespace UI {

class MobileScreenAdaptor : public engine::MonoBehaviour {
public:
    static constexpr float MAX_MOBILE_SCREEN_RATIO = 1.777f;
    // Without one set, the scaler on the component's own object.
    engine::CanvasScaler* HUDCanvasScaler = nullptr;
    float DefaultHeight = 900.f;

protected:
    void Start() override;
};

class MobileScreenNotchAdaptator : public engine::MonoBehaviour {
public:
    static constexpr float MAX_MOBILE_SCREEN_RATIO = 1.777f;
    engine::GameObject* ObjectToActivate = nullptr;

protected:
    void Start() override;
};

// Keeps a HUD side clear of a device's frame: when part of the screen's width is covered, the element moves by
// half the covered width as the device turns, by the side it sits on. Idle for good on a screen nothing covers.
class BezelAdaptator : public engine::MonoBehaviour {
public:
    // The element sits on the right of the HUD.
    bool rightHUDPosition = false;
    // What a right-side element moves by, beyond the shift, on the turns that bring the frame to its side.
    float specificRightShiftValue = 0.f;
    float ShiftValue() const { return m_shiftValue; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::ScreenOrientation m_screenOrientation = engine::ScreenOrientation::Unknown;
    engine::RectTransform* m_rectTransform = nullptr;
    float m_baseLeftValue = 0.f;
    float m_widthValue = 0.f;
    float m_shiftValue = 0.f;
};

// An image of the player identifier tab and the colour it takes.
struct CustomColorIndicator {
    engine::Image* Image = nullptr;
    engine::Color CustomColor;
};

}  // namespace UI
