// The frame at the root of every pop-up of the kit (the object that holds the canvas and its scaler): a size and
// a scale per display mode, fixed or filling the screen, and a 0.3 s fade in when enabled and out on request.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace CorvaneNet::UserInterface {

class ResponsivePopUp : public engine::MonoBehaviour {
public:
    enum class ResponsiveScope { Global = 0, PerDisplayMode = 1 };
    enum class ResponsiveStrategy { FixedSize = 0, FillSpace = 1 };
    enum class FadeType { In = 0, Out = 1 };
    struct ResponsiveSettings {
        ResponsiveStrategy strategy = ResponsiveStrategy::FixedSize;
        engine::Vector2 size{800.f, 600.f};
    };
    static constexpr float fadeDuration = 0.3f;

    engine::WeakRef<engine::RectTransform> background;
    engine::WeakRef<engine::RectTransform> container;
    ResponsiveScope responsiveScope = ResponsiveScope::Global;
    ResponsiveSettings globalSettings, smallSettings, regularSettings, bigSettings;
    float smallRatio = 0.9f, regularRatio = 0.6f, bigRatio = 0.4f;
    bool fadeDisplay = true;
    bool autoFadeOnEnable = true;
    engine::Event<> OnUpdateFinished;

    void FadeIn(std::function<void()> completion);
    void FadeOut(std::function<void()> completion);
    void SetNeedsUpdate() { _needsUpdate = true; }
    // The current display mode's ratio.
    float Ratio() const;
    void OnCloned(const engine::Component& original, const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void RunUpdate();
    void Fade(FadeType type, std::function<void()> completion);
    engine::Task FadeTask(FadeType type, std::function<void()> completion);
    bool m_Ready = false;
    engine::WeakRef<engine::RectTransform> _root;
    engine::WeakRef<engine::CanvasGroup> _canvasGroup;
    engine::WeakRef<engine::CanvasScaler> _canvasScaler;
    engine::Vector2 _canvasScalerOriginalReferenceResolution;
    bool _needsUpdate = false;
    std::optional<engine::Coroutine> m_Fade;
    engine::EventToken m_ModeToken = 0, m_AspectToken = 0;
};

}  // namespace CorvaneNet::UserInterface
