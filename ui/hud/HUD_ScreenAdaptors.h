// Components that fit the HUD's layout to the screen: a wide screen widens the canvas's reference resolution at
// the default height, and shows the object that keeps the HUD clear of a notch. Each acts when it starts.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"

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

// An image of the player identifier tab and the colour it takes.
struct CustomColorIndicator {
    engine::Image* Image = nullptr;
    engine::Color CustomColor;
};

}  // namespace UI
