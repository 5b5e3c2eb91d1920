// A picture per display mode for the image on the same object.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "ui/hub/kit/DisplayPreferences.h"

namespace CorvaneNet::UserInterface {

// Changing the table does not refresh the image: fill it before the component is enabled, or call
// _Display afterwards.
class ImageModifier : public engine::MonoBehaviour {
public:
    struct DisplayModeToSprite {
        DisplayPreferences::DisplayMode displayMode = DisplayPreferences::DisplayMode::Unknown;
        std::shared_ptr<engine::Sprite> sprite;
    };
    std::vector<DisplayModeToSprite> displayModeToSprite;
    void _Display();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Found in Awake and held weakly, so _Display does nothing once the image is gone.
    engine::WeakRef<engine::Image> _image;
    // Renewed by each enable and given back in OnDisable.
    engine::EventToken m_Token = 0;
};

}  // namespace CorvaneNet::UserInterface
