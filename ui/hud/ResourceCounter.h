// A counter label that floats by a resource row of the tray while an amount arrives, then goes.
#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Graphics.h"

namespace UI {

class ResourceCounter : public engine::MonoBehaviour {
public:
    engine::Text* Text = nullptr;

    // A counter over the parent's top right corner, empty.
    static ResourceCounter* Build(engine::Transform* parent);
    void SetText(const std::string& text);
};

}  // namespace UI
