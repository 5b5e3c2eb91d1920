#include "ui/hud/HUD_ScreenAdaptors.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTypes.h"

namespace UI {
namespace {
float ScreenRatio()
{
    return static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
}

// Wider than 16:9. The limit is 16:9 written to three decimals, so 16:9 itself (1.7778) is let through as not
// wider.
bool WiderThanSixteenByNine(float limit) { return ScreenRatio() > limit + 0.001f; }
}  // namespace

void MobileScreenAdaptor::Start()
{
    if (!HUDCanvasScaler) HUDCanvasScaler = GetGameObject()->GetComponent<engine::CanvasScaler>();
    const float ratio = ScreenRatio();
    if (HUDCanvasScaler && WiderThanSixteenByNine(MAX_MOBILE_SCREEN_RATIO)) HUDCanvasScaler->referenceResolution = {DefaultHeight * ratio, DefaultHeight};
}

void MobileScreenNotchAdaptator::Start()
{
    if (ObjectToActivate) ObjectToActivate->SetActive(WiderThanSixteenByNine(MAX_MOBILE_SCREEN_RATIO));
}

}  // namespace UI
