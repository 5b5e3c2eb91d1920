// The first page: the game's name over the dark sky; when its intro ends or is skipped (click or key) it gives
// way to the background page, whose opening brings the main menu.
#pragma once

#include "engine/ui/Canvas.h"
#include "ui/common/PageBase.h"

namespace UI {

class SplashPage : public PageBase {
public:
    static SplashPage* Build(engine::Transform* parent);
    // Pops the splash and pushes the background page, once.
    void CompleteIntro();

    float m_IntroSeconds = 1.6f;
    engine::CanvasGroup* m_TitleGroup = nullptr;

protected:
    void InitializePage() override;
    void Update() override;

private:
    double m_Shown = 0.0;
    bool m_Completed = false;
    bool m_TitleSounded = false;
};

}  // namespace UI
