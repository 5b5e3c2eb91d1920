// The shaped-mask layers of the frame being drawn. The interface's drawing walk puts the children of each
// ShapeMask into a layer of their own and draws the layer's picture (a sprite named by the layer) where the
// children would have been; the renderer makes those pictures before it draws the frame. Inner layers come
// before the layers that hold them.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/DrawList.h"
#include "engine/ui/UiTypes.h"

namespace engine {

struct MaskLayer {
    std::string sprite;  // the id the frame draws the masked picture under
    Rect bounds;         // screen pixels covered by the picture (whole pixels)
    DrawList content;    // the children, in screen pixels
    DrawList shape;      // the mask graphic, in screen pixels; its alpha is what is kept
};

class MaskLayers {
public:
    // The layers of the last drawing walk.
    static const std::vector<MaskLayer>& Frame();
    // Used by the drawing walk.
    static void BeginFrame();
    // A new layer over bounds (kept to the screen); nullptr when nothing of it is on screen.
    static MaskLayer* Add(const Rect& bounds);
};

}  // namespace engine
