// The first page: the game's name over the dark sky, then its tagline. Once the tagline, the intro's last part,
// has begun a click anywhere on the page (its skip area) or a key skips the rest; when the intro ends or is skipped it
// gives way to the background page, whose opening brings the main menu. A test scenario skips the intro at once.
#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/RaycastTargets.h"
#include "ui/common/PageBase.h"

namespace UI {

class SplashPage : public PageBase {
public:
    static SplashPage* Build(engine::Transform* parent);
    // Pops the splash and pushes the background page, once.
    void CompleteIntro();
    // The intro's last part begins: from now on a skip ends the intro.
    void LastAnimation();
    bool IsSkippable() const { return m_Skippable; }
    bool IsIntroCompleted() const { return m_Completed; }

    float m_IntroSeconds = 1.6f;
    float m_LastAnimationSeconds = 0.9f;
    engine::CanvasGroup* m_TitleGroup = nullptr;
    engine::CanvasGroup* m_TaglineGroup = nullptr;
    // Covers the page: a click on it skips once the last part has begun.
    engine::RaycastTrigger* m_SkipArea = nullptr;

protected:
    void InitializePage() override;
    void Update() override;

private:
    double m_Shown = 0.0;
    bool m_Completed = false;
    bool m_TitleSounded = false;
    bool m_Skippable = false;
};

}  // namespace UI
