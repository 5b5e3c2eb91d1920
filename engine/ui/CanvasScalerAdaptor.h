// Tunes the canvas scaler's width-or-height match to the screen's aspect ratio, now and whenever the
// resolution is applied.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Canvas.h"

namespace engine {

class CanvasScalerAdaptor : public MonoBehaviour {
public:
    float AdjustAspectRatioMultiplier = 0.f;
    float AspectRatioThreshold = 1.8f;

    // Raised by the resolution settings once a new resolution is applied.
    static Event<>& OnUpdateResolution()
    {
        static Event<> e;
        return e;
    }

    void Adjust();
    bool Deserialize(const nlohmann::json& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    CanvasScaler* canvasScaler = nullptr;
    EventToken m_Token{};
};

}  // namespace engine
