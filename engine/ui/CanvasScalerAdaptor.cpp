/*
 * Chooses the scaler's match value from the screen's aspect ratio, at Awake and again on each
 * OnUpdateResolution event until destruction. It sets only that field; the canvas scale itself
 * changes when CanvasScaler::Apply next runs.
 */
#include "engine/ui/CanvasScalerAdaptor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/SettingsFields.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void CanvasScalerAdaptor::Awake()
{
    canvasScaler = GetComponent<CanvasScaler>();
    Adjust();
    // The handler captures this, so the token is kept for OnDestroy to unsubscribe it.
    m_Token = OnUpdateResolution().Subscribe([this] { Adjust(); });
}

void CanvasScalerAdaptor::OnDestroy() { OnUpdateResolution().Unsubscribe(m_Token); }

void CanvasScalerAdaptor::Adjust()
{
    if (!canvasScaler) return;
    float r = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    if (r > AspectRatioThreshold) {
        canvasScaler->matchWidthOrHeight = r * AdjustAspectRatioMultiplier;
    } else {
        Vector2 ref = canvasScaler->referenceResolution;
        canvasScaler->matchWidthOrHeight = r < ref.x / ref.y ? 1.f : 0.f;
    }
}

bool CanvasScalerAdaptor::Deserialize(const nlohmann::json& f)
{
    using settings::Read;
    return Read(f, "AdjustAspectRatioMultiplier", AdjustAspectRatioMultiplier) &&
           Read(f, "AspectRatioThreshold", AspectRatioThreshold);
}

}  // namespace engine
