// A panel that shows or hides its own object.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

namespace UI {

class TogglePanel : public engine::MonoBehaviour {
public:
    virtual void ShowPanel(bool show) { GetGameObject()->SetActive(show); }
};

}  // namespace UI
