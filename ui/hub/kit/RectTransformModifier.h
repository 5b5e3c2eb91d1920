// Writes a rectangle's position, size, anchors, pivot, rotation and scale per display mode, or interpolated
// between aspect steps of the screen (or of a reference rectangle); applied in the frame after a change.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/RectTransform.h"
#include "ui/hub/kit/DisplayPreferences.h"

namespace CorvaneNet::UserInterface {

// The public fields are the configuration; the private ones hold the pending-update flag, the last
// measured ratio and the event tokens.
class RectTransformModifier : public engine::MonoBehaviour {
public:
    // Bits of the parameters mask, so each value must stay a distinct power of two. A mask of 5
    // writes the frame with its anchors and the rotation, and leaves pivot and scale alone.
    enum class Parameters { FrameAndAnchors = 1, Pivot = 2, Rotation = 4, Scale = 8 };
    enum class Strategy { PerAspect = 0, PerDisplayMode = 1 };
    struct RectTransformSetting {
        engine::Vector2 anchoredPosition;
        engine::Vector2 sizeDelta{100.f, 100.f};
        float zPosition = 0.f;
        engine::Vector2 anchorMin{0.5f, 0.5f};
        engine::Vector2 anchorMax{0.5f, 0.5f};
        engine::Vector2 pivot{0.5f, 0.5f};
        engine::Vector3 rotation;
        engine::Vector3 scale = engine::Vector3::One();
    };
    struct DisplayModeSetting {
        DisplayPreferences::DisplayMode displayMode = DisplayPreferences::DisplayMode::Unknown;
        RectTransformSetting setting;
    };
    // One step of the aspect strategy: the settings per display mode that hold exactly at this
    // aspect and are blended towards the neighbouring steps.
    struct AspectSetting {
        float aspect = 1.f;
        std::vector<DisplayModeSetting> displayModeSettings;
    };

    int parameters = static_cast<int>(Parameters::FrameAndAnchors);
    Strategy strategy = Strategy::PerDisplayMode;
    // Optional; when set, its ratio replaces the screen's aspect. It is polled each frame in
    // Update and used by the PerAspect strategy alone.
    engine::WeakRef<engine::RectTransform> reference;
    std::vector<AspectSetting> aspectSettings;
    // Read by the PerDisplayMode strategy; the PerAspect strategy uses the lists inside
    // aspectSettings instead.
    std::vector<DisplayModeSetting> displayModeSettings;

    bool HasFrameAndAnchors() const { return parameters & static_cast<int>(Parameters::FrameAndAnchors); }
    bool HasPivot() const { return parameters & static_cast<int>(Parameters::Pivot); }
    bool HasRotation() const { return parameters & static_cast<int>(Parameters::Rotation); }
    bool HasScale() const { return parameters & static_cast<int>(Parameters::Scale); }

    void _SetNeedsUpdate() { _needsUpdate = true; }
    void _ApplyPerAspectStrategy();
    void _ApplyPerDisplayModeStrategy();
    static const RectTransformSetting* _FindRectTransformSettingForDisplayMode(
        const std::vector<DisplayModeSetting>& displayModeSettings, DisplayPreferences::DisplayMode displayMode);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Write(const RectTransformSetting& s);
    // Starts at 0, so until a reference yields a ratio, steps with positive aspects resolve to the
    // smallest one.
    float _referenceAspect = 0.f;
    bool _needsUpdate = false;
    engine::EventToken m_AspectToken = 0, m_ModeToken = 0;
};

}  // namespace CorvaneNet::UserInterface
