// Clips the drawing of its children to the shape of the graphic on its object: the children are drawn
// into a layer (a render target) and each pixel keeps as much of itself as the graphic's alpha covers
// there, so a circle, a rounded frame or a picture with transparent parts can serve as the mask.
// Raycasts are clipped to the object's rectangle, as with Mask.
#pragma once

#include "engine/core/MonoBehaviour.h"

namespace engine {

class ShapeMask : public MonoBehaviour {
public:
    // Whether the graphic that gives the shape is drawn too (under the children).
    bool showMaskGraphic = true;

    bool Deserialize(const nlohmann::json& fields) override;
};

}  // namespace engine
