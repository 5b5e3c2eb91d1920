// Shows or hides a set of objects per display mode, or per aspect ratio of the screen (or of a reference
// rectangle), from tables set on the component; applied in the frame after a change.
#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/RectTransform.h"
#include "ui/hub/kit/DisplayPreferences.h"

namespace CorvaneNet::UserInterface {

class GameObjectModifier : public engine::MonoBehaviour {
public:
    enum class Strategy { PerAspect = 0, PerDisplayMode = 1 };
    struct GameObjectSetting {
        bool active = true;
    };
    struct DisplayModeSetting {
        DisplayPreferences::DisplayMode displayMode = DisplayPreferences::DisplayMode::Unknown;
        std::vector<GameObjectSetting> settings;
    };
    struct AspectSetting {
        float aspect = 1.f;
        std::vector<DisplayModeSetting> displayModeSettings;
    };

    std::vector<engine::WeakRef<engine::GameObject>> _gameObjects;
    Strategy strategy = Strategy::PerDisplayMode;
    engine::WeakRef<engine::RectTransform> reference;
    std::vector<AspectSetting> aspectSettings;
    std::vector<DisplayModeSetting> displayModeSettings;

    // Applies the table of the strategy now.
    void Apply();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ApplyList(const std::vector<DisplayModeSetting>& list);
    float _referenceAspect = 0.f;
    bool _needsUpdate = false;
    engine::EventToken m_AspectToken = 0, m_ModeToken = 0;
};

}  // namespace CorvaneNet::UserInterface
