// The fading base of a result row's race bar and score table.
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Canvas.h"

namespace UI {

class BasePlayerResult : public engine::MonoBehaviour {
public:
    float FadeDuration = 0.35f;
    // Shows or hides the part: at once, or fading over FadeDuration (nothing when it is already there).
    void Show(bool show, bool instant);
    float Alpha();

protected:
    engine::CanvasGroup* Group();
    engine::CanvasGroup* m_CanvasGroup = nullptr;
};

}  // namespace UI
